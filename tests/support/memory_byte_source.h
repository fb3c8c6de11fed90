// The byte source over memory is the program's own now, beside ByteSource.
#pragma once

#include "metadata/memory_byte_source.h"
