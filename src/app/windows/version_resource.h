// The program's version data, as its version resource holds it.
#pragma once

#include <string>

struct ProgramVersion {
    std::string ProductName;
    std::string FileDescription;
    std::string LegalCopyright;
    unsigned Major = 0;
    unsigned Minor = 0;
    unsigned Revision = 0;
};

// The version resource of the running executable; empty texts and zeros for what it lacks.
ProgramVersion ReadProgramVersion();

// Major, minor and revision as "1.1.0".
std::string VersionText(const ProgramVersion& version);
