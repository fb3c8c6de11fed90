// The changes that make a copy for sharing, one planner per container. Each fails with
// ReadFailure on framing it cannot read and with StripFailure where it cannot copy safely.
#pragma once

#include "metadata/byte_source.h"
#include "strip/copy_edits.h"
#include "strip/strip_mode.h"

CopyEdits PlanJpegCopy(ByteSource& photo, StripMode mode);
CopyEdits PlanPngCopy(ByteSource& photo, StripMode mode);
CopyEdits PlanWebpCopy(ByteSource& photo, StripMode mode);
CopyEdits PlanHeifCopy(ByteSource& photo, StripMode mode);
