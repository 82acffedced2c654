#pragma once

#include <string>

namespace Tests {

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    void Write(const std::string& file, const std::string& text) const;
    /// Empty if there is no such file.
    std::string Read(const std::string& file) const;

private:
    std::string _path;
};

} // namespace Tests
