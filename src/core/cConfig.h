#pragma once
#include "core/PropertyBag.h"
#include "core/Singletone.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The settings: named values held as text, a few built-in defaults, the
// per-user folder and one settings file. Subsystems bind their own variables
// to setting names; only bound settings are written back, so the file holds
// exactly the user's preferences and nothing the program sets for itself.
//
// The file, "<short_name>.xml" in engine_directory:
//   <config><config><item id="music_volume" value="80"/>...</config></config>
class cConfig : public Singletone<cConfig> {
public:
    // application_name empty, "company name" "Brightfen Studio",
    // exe_directory, engine_directory and log_directory the executable's
    // folder, log and hard_log "true"; none of them saved.
    cConfig();

    // Sets the setting's text; a bound variable receives the value at once.
    // Does not make the setting saved.
    void SetProperty(std::string_view name, const std::string& text);
    // As SetProperty; with save set, the name also becomes a saved key.
    void SetDefault(std::string_view name, bool save, const std::string& text);
    // Binds a variable that outlives the store's use of it (a singleton's
    // member) and makes the name a saved key. A text already read from the
    // file is applied to the variable at once; otherwise it keeps its value.
    void Bind(std::string_view name, int32_t* variable);
    void Bind(std::string_view name, float* variable);
    void Bind(std::string_view name, bool* variable);

    // The setting's current text; empty for an unknown name.
    [[nodiscard]] std::string GetProperty(std::string_view name);

    // Moves engine_directory and log_directory to the per-user folder
    // (application data, "company name", short_name), then reads the items of
    // the settings file there. No file, or a damaged one, leaves the defaults.
    // Items for the folders, short_name or "company name" are ignored with a
    // warning: the program sets those itself.
    bool Load();
    // The per-user folder that Load computed, with backslashes; empty before Load.
    [[nodiscard]] const std::string& GetUserFolder() const { return m_userFolder; }
    // Writes the saved keys, in the order they were first bound, to the
    // settings file. The file is replaced whole or not at all: the document
    // goes to a temporary file beside it that then takes its name, so a crash
    // or a full disk never leaves a cut settings file. False, with the old
    // file intact, when the file could not be written.
    bool Save();

private:
    void AddSavedKey(std::string_view name);
    [[nodiscard]] std::string GetFilePath();

    PropertyBag m_settings;
    std::vector<std::string> m_savedKeys; // each at most once, in binding order
    std::string m_userFolder;
};
