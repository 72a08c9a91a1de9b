// The look-ups the framework reads the program's resource tables with.
#pragma once

#include <string>

#include "ResourceTables.h"

// Makes resources the program's tables (null: none). The set must outlive its use.
void AfxSetResources(const CResourceSet* resources);
const CResourceSet* AfxGetResources();

// The program's string id, else the framework's own; empty when neither has it.
std::string AfxLoadString(UINT id);
// String id with every "%1" replaced by argument.
std::string AfxFormatString1(UINT id, const std::string& argument);
// Field index of a string made of fields separated by "\n"; empty past the last field.
std::string StringField(const std::string& text, int index);

const MenuResource* AfxFindMenu(UINT id);
const AcceleratorTableResource* AfxFindAccelerators(UINT id);
const IconResource* AfxFindIcon(UINT id);
// "1.0.0.1" for the product version of the program's version resource; empty without one.
std::string AfxProductVersion();
