// Drawing of every object kind in each state into bitmaps.
#include <gtest/gtest.h>
