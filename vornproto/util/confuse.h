#pragma once

// These disguise a number in memory with a positive mask that is drawn when the library loads. Each undoes the other,
// on any thread. A masked value means nothing to another process, and the mask is no secret.

int g_ConfuseData(int value);
int g_UnConfuseData(int value);
