#pragma once

// Registers the Help windows' resources (the donation picture and the license
// text). They live in a static library, so the linker keeps them only when
// something calls their initialiser.
void LoadHelpResources();
