// Export macro of DSPFilters.dll: whole classes are exported, so the charts can
// hold, query and delete the filter objects the library makes.
#pragma once

#ifdef DSPFILTERS_EXPORTS
#define DSPFILTERS_API __declspec(dllexport)
#else
#define DSPFILTERS_API __declspec(dllimport)
#endif
