#pragma once

/// The C library keeps freed memory for later. These keep a run from holding on to what its largest scene needed.
namespace engine::Memory {

/// From now on a block of the size of a picture goes back to the system as soon as it is freed, and threads reuse each
/// other's smaller ones. Call it before any thread starts.
void KeepLittleInReserve();
/// Gives back the smaller ones. It takes some milliseconds.
void ReturnFreedBlocks();

} // namespace engine::Memory
