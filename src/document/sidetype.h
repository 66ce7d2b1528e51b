#pragma once

// The two faces of the folded sheet. The values are part of the project file, so they stay fixed.
enum SideType { Inside = 0, Outside = 1 };
