#include "platform/qt/picture_memory.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Pictures larger than this take a block of their own, so that one large
// picture never leaves most of a shared block unused.
constexpr std::size_t kLargestShared = kHugePage / 4;
// Each picture starts on a cache line, as QImage's own memory does.
constexpr std::size_t kAlignment = 64;

std::atomic<std::int64_t> blocksHeld{0};

struct Block {
  char* memory = nullptr;
  std::size_t size = 0;
  std::size_t used = 0;
  // The pictures in the block, and the maker while it still fills the block.
  std::atomic<int> users{1};
};

Block* newBlock(std::size_t bytes) {
  const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  auto* memory = static_cast<char*>(std::aligned_alloc(kHugePage, size));
  if (memory == nullptr) return nullptr;
  // Only advice: without huge pages the block takes ordinary ones.
  ::madvise(memory, size, MADV_HUGEPAGE);
  ++blocksHeld;
  auto* block = new Block;
  block->memory = memory;
  block->size = size;
  return block;
}

void release(void* info) {
  auto* block = static_cast<Block*>(info);
  if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  std::free(block->memory);
  --blocksHeld;
  delete block;
}

// The shared block that small pictures are taken from now.
Block* filling = nullptr;

char* take(Block* block, std::size_t bytes) {
  char* const start = block->memory + block->used;
  block->used += (bytes + kAlignment - 1) / kAlignment * kAlignment;
  block->users.fetch_add(1, std::memory_order_relaxed);
  return start;
}

}  // namespace

QImage longLivedPicture(QSize size) {
  if (size.isEmpty()) return {};
  const auto bytesPerLine = static_cast<std::size_t>(size.width()) * 4;
  const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(size.height());
  if (bytesPerLine > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      bytes / bytesPerLine != static_cast<std::size_t>(size.height()) || bytes > (std::size_t(1) << 31)) {
    return {};
  }
  Block* block = nullptr;
  char* pixels = nullptr;
  if (bytes > kLargestShared) {
    block = newBlock(bytes);
    if (block == nullptr) return QImage(size, QImage::Format_RGB32);
    pixels = take(block, bytes);
    release(block);  // the maker's part: this picture is the block's one user
  } else {
    if (filling == nullptr || filling->size - filling->used < bytes) {
      if (filling != nullptr) release(filling);
      filling = newBlock(kHugePage);
      if (filling == nullptr) return QImage(size, QImage::Format_RGB32);
    }
    block = filling;
    pixels = take(block, bytes);
  }
  QImage picture(reinterpret_cast<uchar*>(pixels), size.width(), size.height(),
                 static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32, release, block);
  // QImage refuses some sizes after all; its null picture then holds no part of the block.
  if (picture.isNull()) release(block);
  return picture;
}

void trimLongLivedPictureMemory() {
  if (filling == nullptr) return;
  constexpr std::size_t kPage = 4096;
  const std::size_t unusedFrom = (filling->used + kPage - 1) / kPage * kPage;
  // Pictures taken later from the same block find ordinary pages there.
  if (unusedFrom < filling->size) ::madvise(filling->memory + unusedFrom, filling->size - unusedFrom, MADV_DONTNEED);
}

std::int64_t longLivedPictureBlocks() { return blocksHeld.load(); }
