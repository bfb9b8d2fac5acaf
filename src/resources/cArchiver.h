#pragma once
#include "core/Singletone.h"
#include "core/cSharedPtr.h"
#include "resources/cArchiverMethod.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cStream;

// Turns streams into encoded streams and back by the name of a compression
// method. The empty method name means the bytes are stored as they are.
class cArchiver : public Singletone<cArchiver> {
public:
    // Compression modes.
    static constexpr uint32_t kModeDefault = 0;  // the first method registered
    static constexpr uint32_t kModeSmallest = 1; // whichever result is smallest, stored bytes included
    static constexpr uint32_t kModeStored = 2;   // any other value stores as well

    // Registers "Zlib", which so becomes the default method.
    cArchiver();
    ~cArchiver() override;

    // Takes the method over; replaces a method of the same name. The first
    // method ever registered is the default. Returns true.
    bool RegisterMethod(cArchiverMethod* method);
    // Appends "" (stored), then every method's name in name order.
    void ListMethods(std::vector<std::string>& names) const;
    // Encodes the whole source into target at its position and names the
    // method used in method ("" when stored). Never fails: a method that
    // fails leaves the bytes stored. Returns true.
    bool Compress(cStream& source, cStream& target, uint32_t mode, std::string& method);
    // Decodes the whole source into target at its position. An unknown
    // method or damaged data: one error entry, false, target untouched.
    bool Decompress(cStream& source, cStream& target, const std::string& method);

private:
    std::map<std::string, cSharedPtr<cArchiverMethod>> m_methods;
    std::string m_defaultMethod;
};
