// What the module-file tests share: a device manager with devices and their
// parameter images but no threads, a temporary folder, a recorded message
// box and file dialog, and images filled with values of every kind.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DspModuleFile.h"
#include "TestFiles.h"

struct RecordedBox
{
    std::wstring kind;
    std::wstring message;
};

// The message boxes shown, and the answer the next one gets.
std::vector<RecordedBox>& RecordedBoxes();
void SetBoxAnswer(INT_PTR answer);

// The path the next file dialog "chooses" (empty: the dialog is cancelled),
// and the initial file names the dialogs were opened with.
void SetChosenPath(const std::wstring& path);
std::vector<std::wstring>& DialogFileNames();

// Writes the file whole, and has the profile functions read it afresh.
void WriteFileText(const std::wstring& path, const std::string& text);

// The device manager of a module-file test: devices are added to its list
// with images of their own; no worker, no thread.
class CModuleRig
{
public:
    CModuleRig();
    ~CModuleRig();

    // An instance of that family with a data manager; its number.
    int AddDevice(const std::string& family, int channels = 4);
    CDeviceInstanceEx Device(int number);
    CDSPDataBase* Image(int number);
    std::vector<BYTE> ImageBytes(int number);

    CDSPDeviceAgent* m_agent;
    std::wstring m_folder;

private:
    CString m_savedDataFolder;
    int m_next = 10;
};

// Fills every field a module file carries in block ch with random values of
// the field's kind (booleans 0 or 1), and a few edge floats.
void FillModuleFields(CDSPDataBase* image, UINT ch, std::mt19937& random);
