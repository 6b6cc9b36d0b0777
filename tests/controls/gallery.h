/*
 * Declares the dialog that control tests drive, with its controls public so that a test can act on
 * them directly. What happens is kept in three logs: clicked IDs, contract texts at selection
 * changes, and the show and hide hooks of the two tab pages, which write into one shared string so
 * that their relative order can be checked.
 */
#pragma once

#include <gmock/gmock.h>

#include "controls/arrow_button.h"
#include "controls/combo_box.h"
#include "controls/dialog.h"
#include "controls/labels.h"
#include "controls/picture_button.h"
#include "controls/price_edit.h"
#include "controls/query_button.h"
#include "controls/tab_ctrl.h"
#include "tests/controls/gallery_ids.h"
#include "tests/support/windows.h"

// An open dialog with one of each control.
class Gallery : public CxDialog {
public:
    // Writes its hooks into the gallery's `hooks`.
    struct Page : CxDialog {
        Page(std::string name, std::string& log) : name(std::move(name)), log(log) {}
        // The visibility at the moment of the call goes into the log, so a hook that runs too
        // early reads "orders not yet shown;" instead of "orders shown;".
        void OnWindowShow() override { log += name + (IsWindowVisible() ? " shown;" : " not yet shown;"); }
        void OnWindowHide() override { log += name + (IsWindowVisible() ? " still shown;" : " hidden;"); }

        std::string name;
        std::string& log;
    };

    Gallery();

    std::vector<UINT> clicks;
    std::vector<std::string> chosenContracts;  // the edit's text at each CBN_SELCHANGE
    // Declared before the pages that refer to it, so it is destroyed after them.
    std::string hooks;

    CxStaticGroup group;
    CxStatic label, sideLabel, priceLabel, lotsLabel;
    CxComboBox contract, side;
    CPriceStepEdit price;
    CxEdit lots;
    CxCheckBox check;
    CxRadioBox radio;
    CxButton send, twoLines;
    CQueryButton query;
    CxTabCtrl tabs;
    Page orders{"orders", hooks}, deals{"deals", hooks};
    CvxButton picture;
    CArrowButton arrow;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
};
