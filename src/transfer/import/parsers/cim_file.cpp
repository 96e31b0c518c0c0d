/*
 * Turns one message, thread or article file into text with labelled fields, in a single forward
 * pass. The file is read as blocks that begin with a 16-bit length, some of them followed by text
 * whose length stands in the block; the first block tells the kind of record and so how the rest
 * is read. file_ stands behind what has been taken, while each block gets a reader of its own, so
 * skipping inside a block cannot move the place where the next begins. All writers append to
 * text_, so the order of the calls is the order of the document.
 */
#include "transfer/import/parsers/cim_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/bytes.h"
#include "base/charset.h"
#include "store/file/file_header.h"
#include "transfer/import/parsers/plain_text.h"

namespace {

enum RecordType { kMail = 1, kForumMessage = 2, kThread = 3, kArticle = 5, kWireArticle = 6 };
enum AttachmentKind { kAttachedFile = 3, kAttachedText = 4 };

constexpr size_t kHeadLengthOffset = 7;
constexpr int kBaseYear = 1970;
constexpr std::string_view kMessageOpening = "Message[ ", kArticleOpening = "Article[ ", kLineBreakCode = "@b";

struct Timestamp {
    int second, minute, hour, day, month, year;
};

// The braces matter: in a braced list the reads happen from left to right, so the bytes land in
// their stored order. The year is one byte counted from kBaseYear, so 25 gives 1995.
Timestamp ReadTimestamp(ByteReader& block) {
    return {block.U8(), block.U8(), block.U8(), block.U8(), block.U8(), kBaseYear + block.U8()};
}

// A string is a length byte and that many bytes. What follows a NUL in them is dropped, but the
// reader still moves over the full length, so the next field is found.
std::string ReadString(ByteReader& block) { return WithoutControls(OemToAnsi(UpToNul(block.Bytes(block.U8())))); }

// A name and an address.
std::string ReadPerson(ByteReader& block) {
    // The name is read in a statement of its own because the operands of + may be evaluated in
    // either order.
    const std::string name = ReadString(block);
    return name + ", " + ReadString(block);
}

class CimParser {
  public:
    CimParser(std::string_view bytes, const CimStyle& style) : file_(bytes), style_(style) {}

    // Good for one call, since the text is moved out at the end.
    CimDocument Parse(const AttachmentReader& readAttachment) {
        file_.Seek(kHeadLengthOffset);
        switch (TakeBlock().U8()) {
            case kMail:
                WriteCimMessageHeader(TakeBlock());
                // The extras must come before the text, as they may name the attachment that holds
                // it.
                WriteCimMessageExtras(TakeBlock());
                WriteMailText(readAttachment);
                break;
            case kForumMessage:
                WriteCimMessageHeader(TakeBlock());
                WriteCimForumFields(TakeBlock());
                ImportCimBody(kMessageOpening, TakeRest());
                break;
            case kThread: WriteCimForumMessage(); break;
            case kArticle: ImportCimBody(kArticleOpening, TakeRest()); break;
            case kWireArticle: WriteCimArticle(); break;
            default: ImportCimBody("", TakeRest());
        }
        return {std::move(text_), damaged_ || !file_.Ok()};
    }

  private:
    // As many of them as the file has.
    std::string_view Take(size_t count) {
        // Tested before the read, which lowers Remaining. A block that claims 200 bytes when 150
        // are left yields those 150 and sets the flag.
        damaged_ = damaged_ || count > file_.Remaining();
        return file_.Bytes(std::min(count, file_.Remaining()));
    }

    std::string_view TakeRest() { return Take(file_.Remaining()); }
    ByteReader TakeBlock() { return ByteReader(Take(file_.U16())); }

    void WriteField(std::string_view name, std::string_view value, std::string_view end = "]\n") {
        text_ += fmt::format("{}{} {}{}", name, style_.fieldMark, value, end);
    }

    // Unlike the other fields, the subject's line gets no closing bracket.
    void WriteSubject(std::string_view subject) { WriteField("Subject", subject, "\n"); }

    void WriteRecipients(ByteReader& block, std::string_view name) {
        // Ok is tested before each entry, so a count larger than the block can hold ends the list
        // once the data has run out.
        for (int number = 1, count = block.U8(); number <= count && block.Ok(); ++number) {
            WriteField(fmt::format("{}_#{}", name, number), ReadPerson(block));
            block.Skip(4);
        }
    }

    void WriteTimestamp(std::string_view name, const Timestamp& time) {
        // Any dateOrder but the two tested below means month, day, year. Nothing is padded with
        // zeros, and the date's own ending keeps the time on its line: "Create_Date[ 3-14-1995]
        // Create_Time[ 9:5:7]" with the default marks.
        std::array date{time.month, time.day, time.year};
        if (style_.dateOrder == header::kDayMonthYear) date = {time.day, time.month, time.year};
        if (style_.dateOrder == header::kYearMonthDay) date = {time.year, time.month, time.day};
        WriteField(fmt::format("{}_Date", name),
                   fmt::format("{1}{0}{2}{0}{3}", style_.dateSeparator, date[0], date[1], date[2]), "]   ");
        WriteField(fmt::format("{}_Time", name), fmt::format("{}:{}:{}", time.hour, time.minute, time.second));
    }

    // What the blocks skip is of unknown meaning.
    void WriteCimMessageHeader(ByteReader block) {
        // Everything is read in stored order, but subject, sender and times are held back, so the
        // recipients are written first.
        const Timestamp created = ReadTimestamp(block), received = ReadTimestamp(block);
        const std::string subject = ReadString(block), sender = ReadPerson(block);
        WriteRecipients(block, "To");
        block.Skip(2);
        WriteRecipients(block, "Additional_To");
        WriteField("From", sender);
        WriteSubject(subject);
        WriteTimestamp("Create", created);
        WriteTimestamp("Receipt", received);
    }

    void WriteCimMessageExtras(ByteReader block) {
        block.Skip(1);
        WriteRecipients(block, "CC_Recipient");
        WriteRecipients(block, "BC_Recipient");
        ReadString(block);
        block.Skip(17);
        ReadString(block);
        for (int number = 1, count = block.U8(); number <= count; ++number) {
            block.Skip(5);
            const std::string information = ReadString(block), name = ReadString(block);
            const int kind = block.U8();
            block.Skip(4);
            const std::string path = ReadString(block);
            // An entry may be passed over only after it has been read whole, or the next would
            // start at the wrong byte. The number counts such entries too: if the first of two is
            // of another kind, the fields written are Information2, Name2 and Pathname2.
            if (kind != kAttachedFile && kind != kAttachedText) continue;
            WriteField(fmt::format("Information{}", number), information);
            WriteField(fmt::format("Name{}", number), name);
            WriteField(fmt::format("Pathname{}", number), path);
            // "C:\MAIL\NOTE.TXT" gives "NOTE.TXT". Without a separator npos + 1 is 0, and the
            // whole path is kept. The last attached text wins.
            if (kind == kAttachedText) textFile_ = path.substr(path.find_last_of("\\/:") + 1);
        }
    }

    void WriteMailText(const AttachmentReader& readAttachment) {
        // Without such an attachment, or when it cannot be had, the text is the rest of this file.
        // The view passed on may point into `attached`, which therefore has to live until the call
        // returns.
        const std::optional<std::string> attached = textFile_.empty() ? std::nullopt : readAttachment(textFile_);
        ImportCimBody(kMessageOpening, attached ? *attached : TakeRest());
    }

    void WriteCimForumFields(ByteReader block) {
        block.Skip(16);
        const int replies = block.U8();
        block.Skip(1);
        const std::string section = ReadString(block), service = ReadString(block);
        block.Skip(9);
        WriteField("Replies", std::to_string(replies));
        WriteField("Forum", ReadString(block));
        WriteField("Section", section);
        WriteField("Service", service);
    }

    void WriteCimForumMessage() {
        ByteReader block = TakeBlock();
        block.Skip(1);
        WriteField("Service", ReadString(block));
        block.Skip(4);
        WriteField("Section", ReadString(block));
        WriteField("Forum", ReadString(block));
        block.Skip(2);
        WriteSubject(ReadString(block));
        // After the subject this makes an empty line, after a message it ends the line of the
        // closing bracket. The loop stops at the end of the file or at the first entry that
        // WriteThreadMessage refuses.
        do text_ += '\n';
        while (!file_.AtEnd() && WriteThreadMessage(TakeBlock()));
    }

    bool WriteThreadMessage(ByteReader head) {
        head.Skip(29);
        const std::string sender = ReadPerson(head), recipient = ReadPerson(head);
        head.Skip(1);
        // The head gives the length of the body, which lies in the file right behind it. The body
        // is taken before the test, so file_ has moved past it even when the message is refused.
        const std::string_view body = Take(head.U16());
        if (!head.Ok() || body.starts_with('\0')) return false;
        WriteField("To_#1", recipient);
        WriteField("From", sender);
        WriteText(kMessageOpening, body);
        return true;
    }

    // The text's length may lie partly behind what the block counts as its own.
    void WriteCimArticle() {
        // The copy starts at the length field and is not confined to the block, so it can read on
        // into the four bytes that file_ adds. The 12 bytes skipped thus include the two of the
        // length. With a length of 60, file_ moves 2 + 60 + 4 = 66 bytes, to the start of the
        // body.
        ByteReader block = file_;
        Take(file_.U16() + 4);
        block.Skip(12);
        const std::string service = ReadString(block), subject = ReadString(block);
        const std::string_view body = Take(block.U32());
        if (body.empty() || body.starts_with('\0')) return;
        WriteField("Wire_Service", service);
        WriteSubject(subject);
        WriteText(kArticleOpening, body);
    }

    void ImportCimBody(std::string_view opening, std::string_view body) {
        // An empty body leaves no trace, neither the opening nor the closing bracket.
        if (!body.empty()) WriteText(opening, body);
    }

    void WriteText(std::string_view opening, std::string_view body) {
        text_ += opening;
        if (body.ends_with(kEndOfFileMark)) body.remove_suffix(1);
        while (!body.empty()) {
            size_t taken = 1;
            if (body.starts_with(kLineBreakCode)) {
                // The code swallows the line feeds right behind it, so "one@b\n\ntwo" gets a
                // single break. When nothing but line feeds is left, min turns npos into the
                // body's length.
                taken = std::min(body.find_first_not_of('\n', kLineBreakCode.size()), body.size());
                text_ += '\n';
            } else if (body[0] == '\r') {
                taken = LineEndLength(body);
                text_ += '\n';
            } else if (body[0] != '\0') {
                // A line feed that belongs to no break counts as wrapping and becomes a blank; a
                // NUL is dropped.
                text_ += body[0] == '\n' ? ' ' : OemToAnsi(body[0]);
            }
            body.remove_prefix(taken);
        }
        text_ += "\n]";
    }

    ByteReader file_;
    // Held by reference, so the style must outlive the parser.
    const CimStyle& style_;
    std::string text_;
    std::string textFile_;  // the name of the attachment that holds the message's text
    bool damaged_ = false;
};

}  // namespace

CimDocument ParseCimFile(std::string_view bytes, const CimStyle& style, const AttachmentReader& readAttachment) {
    return CimParser(bytes, style).Parse(readAttachment);
}
