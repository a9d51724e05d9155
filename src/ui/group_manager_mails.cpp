/*
 * Holds the popup window mail's constructor and destructor out of line, where Window is a complete
 * type, not just forward-declared.
 */
#include "ui/group_manager_mails.h"

#include "ui/window.h"

OpenPopupWindowMail::OpenPopupWindowMail(const uint32_t key[2], const CountedPtr<Window>& handle,
                                         const WindowId& handle_id, uint8_t is_opaque)
    : PageKeyMail(kGroupManagerOpenPopupWindow, key), window(handle), window_id(handle_id), opaque(is_opaque) {}

OpenPopupWindowMail::~OpenPopupWindowMail() = default;
