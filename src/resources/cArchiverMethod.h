#pragma once
class cStream;
class cMemoryStream;

// One compression method of the archiver, known by its name.
class cArchiverMethod {
public:
    cArchiverMethod() = default;
    cArchiverMethod(const cArchiverMethod&) = delete;
    cArchiverMethod& operator=(const cArchiverMethod&) = delete;
    virtual ~cArchiverMethod() = default;

    [[nodiscard]] virtual const char* GetName() const = 0;
    // Encodes the whole source into the target, whose content it replaces.
    // False, with an error entry, on failure.
    virtual bool Compress(cStream& source, cMemoryStream& target) = 0;
    // Decodes the whole source into the target, whose content it replaces.
    // False, with an error entry, on failure.
    virtual bool Decompress(cStream& source, cMemoryStream& target) = 0;
};
