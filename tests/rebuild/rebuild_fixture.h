/*
 * Gives the rebuild tests a document file in a temporary place, ways to damage it on disk, and
 * Pack, which runs a rebuild and checks the new file for problems. The usual order is to build a
 * file, poke bytes into it, reopen it with ReopenDamaged and pack it.
 */
#pragma once

#include <fstream>

#include "base/bytes.h"
#include "base/scoped.h"
#include "shell/activity_log.h"
#include "shell/settings.h"
#include "store/document_fixture.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/records.h"
#include "store/rebuild/rebuild.h"
#include "support/verify_file.h"

class RebuildTest : public DocumentTest {
  protected:
    RebuildTest() {
        szIniPath = TempPath("settings/kavrel.ini");
        MakeFile(szIniPath, "");
        OpenActivityLog();
    }

    static std::string Log() { return FileBytes(TempPath("settings/Kavrel.log")); }

    RebuildResult Pack(RebuildMode mode = RebuildMode::kPack) {
        const RebuildResult result = RunRebuild(mode);
        EXPECT_TRUE(result);
        EXPECT_THAT(FileProblems(path), testing::IsEmpty());
        // The rebuilt file can number its fonts anew, so the tables held in memory are read again
        // before a test looks at a document.
        LoadFileFontTable();
        LoadHeaderFooterTexts();
        return result;
    }

    template <class Visit>
    static void ForEachDocument(Visit visit) {
        for (bool more = GoToFirstDocument(); more; more = NextDocument()) {
            LoadDocumentIntoView();
            visit();
        }
    }

    // Leaves the last document in the view, which some tests go on to read.
    static Texts FirstLines() {
        Texts texts;
        ForEachDocument([&] { texts.push_back(Shown().front()); });
        return texts;
    }

    // Behind the program's back.
    void Poke(FileAddress address, std::string_view bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next read.
        std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(address) << bytes;
    }

    void PokeNumber(FileAddress address, uint32_t number) const {
        std::string bytes;
        AppendU32(bytes, number);
        Poke(address, bytes);
    }

    // As a user does who answers Yes to the pack question.
    void ReopenDamaged() {
        const ScopedValue noQuestion(fPackPending, true);
        CloseDocumentFile();
        ASSERT_TRUE(OpenDocumentFile(path));
    }

    void StartAfresh() {
        CloseDocumentFile();
        ASSERT_TRUE(CreateDocumentFile(path));
        doc.fUntitledFile = false;
    }
};
