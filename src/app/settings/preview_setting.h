// Whether the main window shows the picture beside the report: `ShowPreview` in the settings
// file, "1" or "0".
#pragma once

// The stored choice: on unless the stored value is exactly "0".
bool ReadShowPreview();

// Takes the choice into AppSettings and stores it.
void StoreShowPreview(bool shown);
