#pragma once

// The Help menu's windows: single, non-modal instances.
void ShowAboutWindow();
void ShowLicenseWindow();
