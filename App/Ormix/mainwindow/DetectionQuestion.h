// The question the main window asks after a detection pass that found devices:
// which of the detected instances count as found, and the text that lists them.
#pragma once

#include <afx.h>

#include <vector>

class CDSPDeviceAgent;

// The detected instance numbers that are configured and connected on some
// transport, in the order of the device manager's instance list.
std::vector<int> FoundConnectedInstances(CDSPDeviceAgent* agent, const std::vector<int>& detected);
// "총 %d대 장치가 검색 되었습니다. DSP정보를 읽겠습니까? \n%s": at most eight device
// lines, then "\n..." when there are more.
CString FormatDetectionQuestion(CDSPDeviceAgent* agent, const std::vector<int>& found);
