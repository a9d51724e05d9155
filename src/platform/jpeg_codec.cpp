#include "platform/jpeg_codec.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <atomic>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "foundation/debug_trace.h"
#include "foundation/heap.h"

// The library takes all of its memory, its memory-manager object included,
// through four functions of its system layer. The shared library calls them
// through its symbol table, so these definitions take the place of its own in
// every program that links the codec (they live in this file so that linking
// the codec brings them). The rest of that layer stays the library's.
namespace {

std::atomic<int32_t> g_live_blocks{0};
std::atomic<int32_t> g_peak_blocks{0};

void* TakeLibraryBlock(size_t bytes) {
  void* block = Heap::RawAlloc(bytes);
  if (!block) return nullptr;  // the library reports "Insufficient memory"
  int32_t live = g_live_blocks.fetch_add(1) + 1;
  int32_t peak = g_peak_blocks.load();
  while (live > peak && !g_peak_blocks.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void GiveLibraryBlock(void* block) {
  if (!block) return;
  Heap::RawFree(block);
  g_live_blocks.fetch_sub(1);
}

}  // namespace

extern "C" {
void* jpeg_get_small(j_common_ptr, size_t bytes) { return TakeLibraryBlock(bytes); }
void jpeg_free_small(j_common_ptr, void* block, size_t) { GiveLibraryBlock(block); }
void* jpeg_get_large(j_common_ptr, size_t bytes) { return TakeLibraryBlock(bytes); }
void jpeg_free_large(j_common_ptr, void* block, size_t) { GiveLibraryBlock(block); }
}

int32_t JpegLibraryBlocksLive() { return g_live_blocks.load(); }
int32_t JpegLibraryBlocksPeak() { return g_peak_blocks.load(); }
void ResetJpegLibraryBlocksPeak() { g_peak_blocks.store(g_live_blocks.load()); }

namespace {

static_assert(JpegReason::kBytes >= JMSG_LENGTH_MAX);

// The library's error manager with the way back into the codec call that
// started the work. An error, or a warning (the library goes on past a cut or
// damaged file with made-up data), jumps back there with the message.
struct CodecErrors {
  jpeg_error_mgr library;  // first: the library hands back a pointer to it
  std::jmp_buf way_back;
  int32_t result;
  char reason[JpegReason::kBytes];
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<CodecErrors*>(cinfo->err);
  errors->result = cinfo->err->msg_code == JERR_OUT_OF_MEMORY ? kJpegNoMemory : kJpegBadData;
  (*cinfo->err->format_message)(cinfo, errors->reason);
  std::longjmp(errors->way_back, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0) JumpBack(cinfo);
  if (cinfo->err->trace_level >= level) (*cinfo->err->output_message)(cinfo);
}

void OutputMessage(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  DbgPrintf("jpeg: %s", text);
}

jpeg_error_mgr* InstallErrors(CodecErrors* errors) {
  jpeg_std_error(&errors->library);
  errors->library.error_exit = &JumpBack;
  errors->library.emit_message = &EmitMessage;
  errors->library.output_message = &OutputMessage;
  errors->result = kJpegOk;
  errors->reason[0] = '\0';
  return &errors->library;
}

__attribute__((format(printf, 3, 4))) int32_t Refuse(CodecErrors* errors, int32_t result, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(errors->reason, sizeof(errors->reason), format, args);
  va_end(args);
  errors->result = result;
  return result;
}

// An image whose pixels the heap could never hold is refused before anything
// of its size is allocated (an outside file can claim 65500 x 65500).
int32_t CheckImageSize(CodecErrors* errors, uint64_t width, uint64_t height, uint64_t components) {
  if (width == 0 || height == 0) {
    return Refuse(errors, kJpegBadData, "Empty image of %llu x %llu", static_cast<unsigned long long>(width),
                  static_cast<unsigned long long>(height));
  }
  if (width * height * components > Heap::kArenaBytes) {
    return Refuse(errors, kJpegTooLarge, "Image of %llu x %llu x %llu bytes is larger than the heap",
                  static_cast<unsigned long long>(width), static_cast<unsigned long long>(height),
                  static_cast<unsigned long long>(components));
  }
  return kJpegOk;
}

int32_t Finish(int32_t result, const char* what, const CodecErrors& errors, JpegReason* reason) {
  if (result == kJpegOk) return result;
  DbgPrintf("jpeg %s: %s", what, errors.reason);
  if (reason) std::snprintf(reason->text, sizeof(reason->text), "%s", errors.reason);
  return result;
}

// Compressed bytes go into a counted array block that doubles when full (the
// library's own memory destination takes its buffer from malloc).
struct HeapDestination {
  jpeg_destination_mgr library;  // first: the library hands back a pointer to it
  uint8_t* block;
  uint32_t capacity;
};

constexpr uint32_t kFirstDestinationBytes = 16 * 1024;

void StartDestination(j_compress_ptr cinfo) {
  auto* destination = reinterpret_cast<HeapDestination*>(cinfo->dest);
  destination->block = static_cast<uint8_t*>(Heap::AllocArray(kFirstDestinationBytes, 1));
  if (!destination->block) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
  destination->capacity = kFirstDestinationBytes;
  destination->library.next_output_byte = destination->block;
  destination->library.free_in_buffer = destination->capacity;
}

boolean GrowDestination(j_compress_ptr cinfo) {
  auto* destination = reinterpret_cast<HeapDestination*>(cinfo->dest);
  uint32_t used = destination->capacity;
  if (used > Heap::kArenaBytes / 2) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 1);
  auto* bigger = static_cast<uint8_t*>(Heap::AllocArray(used * 2, 1));
  if (!bigger) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 1);
  std::memcpy(bigger, destination->block, used);
  Heap::Free(destination->block);
  destination->block = bigger;
  destination->capacity = used * 2;
  destination->library.next_output_byte = bigger + used;
  destination->library.free_in_buffer = used;
  return TRUE;
}

void EndDestination(j_compress_ptr) {}

// Everything an encode touches between the jump target and the jump: plain
// data, so that a jump back skips no destructor.
struct EncodeJob {
  jpeg_compress_struct cinfo;
  CodecErrors errors;
  HeapDestination destination;
  const uint8_t* pixels;
  int32_t width;
  int32_t height;
  int32_t components;
  int32_t quality;
};

int32_t RunEncode(EncodeJob& job) {
  if (setjmp(job.errors.way_back)) return job.errors.result;
  jpeg_compress_struct& cinfo = job.cinfo;
  jpeg_create_compress(&cinfo);
  job.destination.library.init_destination = &StartDestination;
  job.destination.library.empty_output_buffer = &GrowDestination;
  job.destination.library.term_destination = &EndDestination;
  cinfo.dest = &job.destination.library;
  cinfo.image_width = static_cast<JDIMENSION>(job.width);
  cinfo.image_height = static_cast<JDIMENSION>(job.height);
  cinfo.input_components = job.components;
  cinfo.in_color_space = job.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, job.quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  size_t row_bytes = static_cast<size_t>(job.width) * static_cast<size_t>(job.components);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(job.pixels + row_bytes * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  return kJpegOk;
}

// The compressed bytes in a block of their exact size.
int32_t TakeEncodedBytes(EncodeJob& job, RefPtr<uint8_t>* jpeg) {
  uint32_t used = job.destination.capacity - static_cast<uint32_t>(job.destination.library.free_in_buffer);
  auto* exact = static_cast<uint8_t*>(Heap::AllocArray(used, 1));
  if (!exact) return Refuse(&job.errors, kJpegNoMemory, "Insufficient memory for %u compressed bytes", used);
  std::memcpy(exact, job.destination.block, used);
  jpeg->Assign(exact);
  return kJpegOk;
}

// Everything a decode touches between the jump target and the jump.
struct DecodeJob {
  jpeg_decompress_struct cinfo;
  CodecErrors errors;
  const uint8_t* bytes;
  size_t size;
  int32_t components;
  uint8_t* pixels;  // array block, width x height x components
  uint32_t width;
  uint32_t height;
};

int32_t RunDecode(DecodeJob& job) {
  if (setjmp(job.errors.way_back)) return job.errors.result;
  jpeg_decompress_struct& cinfo = job.cinfo;
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, job.bytes, job.size);
  jpeg_read_header(&cinfo, TRUE);
  int32_t refused = CheckImageSize(&job.errors, cinfo.image_width, cinfo.image_height, job.components);
  if (refused != kJpegOk) return refused;
  cinfo.out_color_space = job.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != job.components || cinfo.output_width != cinfo.image_width ||
      cinfo.output_height != cinfo.image_height) {
    return Refuse(&job.errors, kJpegBadData, "Unexpected output of %u x %u x %d", cinfo.output_width,
                  cinfo.output_height, cinfo.output_components);
  }
  size_t row_bytes = static_cast<size_t>(cinfo.output_width) * static_cast<size_t>(job.components);
  job.pixels = static_cast<uint8_t*>(Heap::AllocArray(static_cast<uint32_t>(row_bytes * cinfo.output_height), 1));
  if (!job.pixels) return Refuse(&job.errors, kJpegNoMemory, "Insufficient memory for the image");
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = job.pixels + row_bytes * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  job.width = cinfo.output_width;
  job.height = cinfo.output_height;
  return kJpegOk;
}

}  // namespace

int32_t JpegEncode(const uint8_t* pixels, int32_t width, int32_t height, int32_t components, int32_t quality,
                   RefPtr<uint8_t>* jpeg, JpegReason* reason) {
  *jpeg = nullptr;
  EncodeJob job{};
  job.cinfo.err = InstallErrors(&job.errors);
  int32_t result = kJpegOk;
  if (!pixels || (components != 1 && components != 3) || quality < 1 || quality > 100 || width <= 0 ||
      height <= 0) {
    result = Refuse(&job.errors, kJpegBadRequest, "Bad request: %d x %d x %d at quality %d%s", width, height,
                    components, quality, pixels ? "" : " without pixels");
  } else {
    result = CheckImageSize(&job.errors, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                            static_cast<uint32_t>(components));
  }
  if (result == kJpegOk) {
    job.pixels = pixels;
    job.width = width;
    job.height = height;
    job.components = components;
    job.quality = quality;
    result = RunEncode(job);
    jpeg_destroy_compress(&job.cinfo);
    if (result == kJpegOk) result = TakeEncodedBytes(job, jpeg);
    Heap::Free(job.destination.block);
  }
  return Finish(result, "encode", job.errors, reason);
}

int32_t JpegDecode(const uint8_t* bytes, size_t size, int32_t components, JpegImage* image, JpegReason* reason) {
  *image = JpegImage{};
  DecodeJob job{};
  job.cinfo.err = InstallErrors(&job.errors);
  int32_t result = kJpegOk;
  if (components != 1 && components != 3) {
    result = Refuse(&job.errors, kJpegBadRequest, "Bad request: %d components", components);
  } else {
    job.bytes = bytes;
    job.size = size;
    job.components = components;
    result = RunDecode(job);
    jpeg_destroy_decompress(&job.cinfo);
  }
  if (result != kJpegOk) {
    Heap::Free(job.pixels);
    return Finish(result, "decode", job.errors, reason);
  }
  image->pixels.Assign(job.pixels);
  image->width = static_cast<int32_t>(job.width);
  image->height = static_cast<int32_t>(job.height);
  image->components = components;
  return kJpegOk;
}
