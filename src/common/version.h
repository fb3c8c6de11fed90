// The one source of the program's version and names, for the code and the .rc resources.
#pragma once

#define FOTOSKOP_VERSION_MAJOR 1
#define FOTOSKOP_VERSION_MINOR 1
#define FOTOSKOP_VERSION_REVISION 0
#define FOTOSKOP_VERSION_TEXT "1.1.0"
#define FOTOSKOP_PRODUCT_NAME "Fotoskop"
#define FOTOSKOP_FILE_DESCRIPTION "Fotoskop"
#define FOTOSKOP_LEGAL_COPYRIGHT "Copyright (C) 2026 The Fotoskop developers"
