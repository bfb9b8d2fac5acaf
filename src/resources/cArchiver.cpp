/*
 * Encodes and decodes whole streams through a map of named methods. Compress tries one method or
 * all of them on scratch streams and reports the name that Decompress later needs; an empty name
 * travels the same way and means a plain copy.
 */
#include "resources/cArchiver.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "resources/cZlibArchiver.h"
#include <cassert>

cArchiver::cArchiver() {
    RegisterMethod(new cZlibArchiver);
}

cArchiver::~cArchiver() {
    m_methods.clear();
}

bool cArchiver::RegisterMethod(cArchiverMethod* method) {
    assert(method != nullptr);
    const std::string name = method->GetName();
    // Tested before the insertion, after which the map is no longer empty; registering further
    // methods leaves the default alone.
    if (m_methods.empty()) m_defaultMethod = name;
    m_methods[name] = cSharedPtr<cArchiverMethod>(method);
    return true;
}

void cArchiver::ListMethods(std::vector<std::string>& names) const {
    names.emplace_back();
    for (const auto& [name, method] : m_methods)
        names.push_back(name);
}

bool cArchiver::Compress(cStream& source, cStream& target, uint32_t mode, std::string& method) {
    method.clear();
    if (mode == kModeDefault) {
        const auto found = m_methods.find(m_defaultMethod);
        // The scratch stream keeps the partial output of a failed method out of the target.
        cMemoryStream work;
        if (found != m_methods.end() && found->second->Compress(source, work)) {
            method = m_defaultMethod;
            target.CopyFrom(work, cStream::WholeStream);
        } else {
            target.CopyFrom(source, cStream::WholeStream);
        }
    } else if (mode == kModeSmallest) {
        cMemoryStream best;
        best.CopyFrom(source, cStream::WholeStream);
        for (const auto& [name, candidate] : m_methods) {
            cMemoryStream work;
            // Strictly smaller, so a tie keeps the earlier result: with 100 source bytes, a method
            // that gives 100 leaves them stored under the empty name, and one that gives 60 wins.
            if (candidate->Compress(source, work) && work.GetSize() < best.GetSize()) {
                // Without this the tail of the longer earlier result would stay behind the shorter
                // one.
                best.SetSize(0);
                best.CopyFrom(work, cStream::WholeStream);
                method = name;
            }
        }
        target.CopyFrom(best, cStream::WholeStream);
    } else {
        target.CopyFrom(source, cStream::WholeStream);
    }
    return true;
}

bool cArchiver::Decompress(cStream& source, cStream& target, const std::string& method) {
    if (method.empty()) {
        target.CopyFrom(source, cStream::WholeStream);
        return true;
    }
    const auto found = m_methods.find(method);
    if (found == m_methods.end()) {
        LOG_AT(cLog::Error, ".\\source\\Archiver\\cArchiver", 70, "archiver method not found ");
        return false;
    }
    // An empty memory target, as a resource's load gives, is decoded into
    // directly: no second buffer and no copy of the decoded bytes. On failure
    // it is emptied again, which is as it was.
    auto* memory = dynamic_cast<cMemoryStream*>(&target);
    if (memory != nullptr && memory->GetSize() == 0) {
        if (found->second->Decompress(source, *memory)) return true;
        memory->SetSize(0);
        return false;
    }
    // A method replaces its target's whole content, so bytes already in this target are kept by
    // decoding aside and copying in only a complete result.
    cMemoryStream work;
    if (!found->second->Decompress(source, work)) return false;
    target.CopyFrom(work, cStream::WholeStream);
    return true;
}
