#pragma once

#include <string_view>

#include "base/path.h"
#include "platform/message.h"

// A page of Markdown to read, scroll and copy from: Custom{kMarkdownViewClass, id} in a layout. It follows no link by
// itself: a click on one is a WM_COMMAND whose `text` is the link's target. GetCaption gives the page without its
// markup.

constexpr char kMarkdownViewClass[] = "Kavrel Markdown";

// Harmless when it has been done before.
void RegisterMarkdownViewClass();

// The page is UTF-8. Its pictures are looked for in `folder`; one that is wider than the view is scaled down to fit.
void SetMarkdown(Window holder, int id, std::string_view page, const Path& folder = {});

// How far the page has been scrolled, in pixels.
int GetMarkdownScroll(Window holder, int id);
void SetMarkdownScroll(Window holder, int id, int position);
