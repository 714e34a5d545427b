// The drag gesture through real mouse input to a real window.
#include <gtest/gtest.h>
