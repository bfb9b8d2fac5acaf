#include "core/cConfig.h"
#include "core/Directory.h"
#include "core/cFileStream.h"
#include "core/cLog.h"
#include "core/cXmlDocument.h"
#include "platform/FileMove.h"
#include "platform/System.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Settings the program sets for itself before the file is read: the folders
// are computed at every start, the two names are the program's own. An item
// for one of them would move the log and every later save away from the
// per-user file that the next start reads, so it is dropped.
constexpr std::array<std::string_view, 5> kProgramKeys = {"exe_directory", "engine_directory",
                                                          "log_directory", "short_name", "company name"};

bool IsProgramKey(std::string_view id) {
    return std::find(kProgramKeys.begin(), kProgramKeys.end(), id) != kProgramKeys.end();
}

} // namespace

cConfig::cConfig() {
    const std::string exeFolder = platform::GetExecutableFolder();
    SetDefault("application_name", false, "");
    SetDefault("company name", false, "Brightfen Studio");
    SetDefault("exe_directory", false, exeFolder);
    SetDefault("engine_directory", false, exeFolder);
    SetDefault("log_directory", false, exeFolder);
    SetDefault("log", false, "true");
    SetDefault("hard_log", false, "true");
}

void cConfig::SetProperty(std::string_view name, const std::string& text) {
    m_settings[name].SetText(text);
}

void cConfig::SetDefault(std::string_view name, bool save, const std::string& text) {
    if (save) AddSavedKey(name);
    SetProperty(name, text);
}

void cConfig::Bind(std::string_view name, int32_t* variable) {
    AddSavedKey(name);
    RegisterIntProperty(m_settings, name, variable);
}

void cConfig::Bind(std::string_view name, float* variable) {
    AddSavedKey(name);
    RegisterFloatProperty(m_settings, name, variable);
}

void cConfig::Bind(std::string_view name, bool* variable) {
    AddSavedKey(name);
    RegisterBoolProperty(m_settings, name, variable);
}

std::string cConfig::GetProperty(std::string_view name) {
    return m_settings[name].GetText();
}

void cConfig::AddSavedKey(std::string_view name) {
    if (std::find(m_savedKeys.begin(), m_savedKeys.end(), name) == m_savedKeys.end()) {
        m_savedKeys.emplace_back(name);
    }
}

std::string cConfig::GetFilePath() {
    return GetProperty("engine_directory") + "\\" + GetProperty("short_name") + ".xml";
}

bool cConfig::Load() {
    const std::string appData = platform::GetAppDataFolder();
    CreateDirectoryRecursive(appData);
    // From the program's own names, which no item of the file changes.
    m_userFolder = appData + "\\" + GetProperty("company name") + "\\" + GetProperty("short_name");
    SetProperty("engine_directory", m_userFolder);
    SetProperty("log_directory", m_userFolder);

    const std::string path = GetFilePath();
    cFileStream file(path, cFileStream::OpenExisting, cFileStream::AccessRead, cFileStream::ShareRead);
    if (!file.IsOpen()) return false; // the first run: the file layer has said so
    cXmlDocument document;
    if (!document.LoadStream(file)) {
        LOG_WARNING("Settings file \"%s\" is damaged; the defaults stay", path.c_str());
        return false;
    }
    const cXmlNode* items = document.GetRoot().FindChild("config");
    if (items == nullptr) return true;
    for (const cXmlNode* item = items->GetFirstChild(); item != nullptr; item = item->GetNext()) {
        const cXmlNode* value = item->FindAttribute("value");
        const cXmlNode* id = item->FindAttribute("id");
        if (id == nullptr || value == nullptr) {
            LOG_WARNING("Settings file \"%s\": an item without \"id\" or \"value\" is skipped", path.c_str());
            continue;
        }
        if (IsProgramKey(id->GetValue())) {
            LOG_WARNING("Settings file \"%s\": the item \"%s\" is set by the program; it is ignored",
                        path.c_str(), id->GetValue().c_str());
            continue;
        }
        SetProperty(id->GetValue(), value->GetValue());
    }
    return true;
}

bool cConfig::Save() {
    cXmlDocument document("config");
    cXmlNode* items = document.GetRoot().AddChildByPath("config");
    for (const std::string& key : m_savedKeys) {
        cXmlNode* item = items->AddChildByPath("item");
        item->AddAttribute("id")->SetValue(key);
        item->AddAttribute("value")->SetValue(GetProperty(key));
    }

    const std::string path = GetFilePath();
    const std::string temporary = path + ".tmp";
    // The log normally made the folder at its start; a run without it must
    // not lose the settings for want of a folder.
    CreateDirectoryRecursive(GetProperty("engine_directory"));
    bool written = false;
    {
        cFileStream file(temporary, cFileStream::CreateAlways,
                         cFileStream::AccessRead | cFileStream::AccessWrite, cFileStream::ShareRead);
        written = file.IsOpen() && document.Save(file);
    } // closed before it takes the settings file's name
    if (written && platform::MoveFileReplacing(temporary, path)) return true;
    if (written) {
        LOG_ERROR("Could not replace the settings file \"%s\"; the previous settings stay", path.c_str());
    } else {
        LOG_ERROR("Could not write the settings file \"%s\"; the previous settings stay", path.c_str());
    }
    DeleteFileByName(temporary);
    return false;
}
