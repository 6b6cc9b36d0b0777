// What the modules expect to find when the main window opens.
#pragma once

#include <string>

// Empties every table of the earlier login, and fetches exchanges, contracts, trading codes and rules.
bool LoadReferenceData(std::string& error);

// Loads the trader's groups and fills the built-in groups that are empty. The quotation library keeps its groups for
// the life of the process, so this is for the first login only. False when the saved groups could not be read.
bool LoadContractGroups(std::string& error);
