// The visual-styles schema as data. Names are upper case; identifiers are
// the TMT numbers; parts and states are numbered from 1 in the order given,
// as the visual-styles headers number them. The cross build checks these
// tables entry by entry against the toolchain's tmschema.h
// (tests/skin/win/schema_header_test.cpp).
#include "skin/schema_tables.h"

#include <iterator>

namespace blanquet {
namespace {

using T = SkinTypeCode;

// FindSkinProperty and FindSkinPropertyById scan these rows in order and return the first match.
// The name is compared with the upper-cased text left of '='. Property names and class or part
// names live in separate tables, so "WINDOW" as a property (a colour) never meets "WINDOW" as a
// class. The type code picks the parser: MARGINS, RECT and DEFAULTPANESIZE are read as four
// numbers, and SIZE as one decimal. ImageFileNames relies on ids 3001 to 3008 being the image-file
// names. Every id stays below 20000, so adding it to a section key never reaches the next state's
// offset.
constexpr SkinPropertyInfo kProperties[] = {
    // The primitive type names.
    {"STRING", 201, T::kString},
    {"INT", 202, T::kInt},
    {"BOOL", 203, T::kBool},
    {"COLOR", 204, T::kColor},
    {"MARGINS", 205, T::kRect},
    {"FILENAME", 206, T::kString},
    {"SIZE", 207, T::kInt},
    {"POSITION", 208, T::kPosition},
    {"RECT", 209, T::kRect},
    {"FONT", 210, T::kFont},
    {"INTLIST", 211, T::kIntList},
    // Documentation.
    {"COLORSCHEMES", 401, T::kString},
    {"SIZES", 402, T::kString},
    {"CHARSET", 403, T::kInt},
    {"DISPLAYNAME", 601, T::kString},
    {"TOOLTIP", 602, T::kString},
    {"COMPANY", 603, T::kString},
    {"AUTHOR", 604, T::kString},
    {"COPYRIGHT", 605, T::kString},
    {"URL", 606, T::kString},
    {"VERSION", 607, T::kString},
    {"DESCRIPTION", 608, T::kString},
    // Fonts.
    {"CAPTIONFONT", 801, T::kFont},
    {"SMALLCAPTIONFONT", 802, T::kFont},
    {"MENUFONT", 803, T::kFont},
    {"STATUSFONT", 804, T::kFont},
    {"MSGBOXFONT", 805, T::kFont},
    {"ICONTITLEFONT", 806, T::kFont},
    {"GLYPHFONT", 2601, T::kFont},
    {"FLATMENUS", 1001, T::kBool},
    // System metrics.
    {"SIZINGBORDERWIDTH", 1201, T::kInt},
    {"SCROLLBARWIDTH", 1202, T::kInt},
    {"SCROLLBARHEIGHT", 1203, T::kInt},
    {"CAPTIONBARWIDTH", 1204, T::kInt},
    {"CAPTIONBARHEIGHT", 1205, T::kInt},
    {"SMCAPTIONBARWIDTH", 1206, T::kInt},
    {"SMCAPTIONBARHEIGHT", 1207, T::kInt},
    {"MENUBARWIDTH", 1208, T::kInt},
    {"MENUBARHEIGHT", 1209, T::kInt},
    {"MINCOLORDEPTH", 1301, T::kInt},
    {"CSSNAME", 1401, T::kString},
    {"XMLNAME", 1402, T::kString},
    // System colours: identifier - 1601 is the system colour index.
    {"SCROLLBAR", 1601, T::kColor},
    {"BACKGROUND", 1602, T::kColor},
    {"ACTIVECAPTION", 1603, T::kColor},
    {"INACTIVECAPTION", 1604, T::kColor},
    {"MENU", 1605, T::kColor},
    {"WINDOW", 1606, T::kColor},
    {"WINDOWFRAME", 1607, T::kColor},
    {"MENUTEXT", 1608, T::kColor},
    {"WINDOWTEXT", 1609, T::kColor},
    {"CAPTIONTEXT", 1610, T::kColor},
    {"ACTIVEBORDER", 1611, T::kColor},
    {"INACTIVEBORDER", 1612, T::kColor},
    {"APPWORKSPACE", 1613, T::kColor},
    {"HIGHLIGHT", 1614, T::kColor},
    {"HIGHLIGHTTEXT", 1615, T::kColor},
    {"BTNFACE", 1616, T::kColor},
    {"BTNSHADOW", 1617, T::kColor},
    {"GRAYTEXT", 1618, T::kColor},
    {"BTNTEXT", 1619, T::kColor},
    {"INACTIVECAPTIONTEXT", 1620, T::kColor},
    {"BTNHIGHLIGHT", 1621, T::kColor},
    {"DKSHADOW3D", 1622, T::kColor},
    {"LIGHT3D", 1623, T::kColor},
    {"INFOTEXT", 1624, T::kColor},
    {"INFOBK", 1625, T::kColor},
    {"BUTTONALTERNATEFACE", 1626, T::kColor},
    {"HOTTRACKING", 1627, T::kColor},
    {"GRADIENTACTIVECAPTION", 1628, T::kColor},
    {"GRADIENTINACTIVECAPTION", 1629, T::kColor},
    {"MENUHILIGHT", 1630, T::kColor},
    {"MENUBAR", 1631, T::kColor},
    // Hue shifts and colour pairs.
    {"FROMHUE1", 1801, T::kInt},
    {"FROMHUE2", 1802, T::kInt},
    {"FROMHUE3", 1803, T::kInt},
    {"FROMHUE4", 1804, T::kInt},
    {"FROMHUE5", 1805, T::kInt},
    {"TOHUE1", 1806, T::kInt},
    {"TOHUE2", 1807, T::kInt},
    {"TOHUE3", 1808, T::kInt},
    {"TOHUE4", 1809, T::kInt},
    {"TOHUE5", 1810, T::kInt},
    {"FROMCOLOR1", 2001, T::kColor},
    {"FROMCOLOR2", 2002, T::kColor},
    {"FROMCOLOR3", 2003, T::kColor},
    {"FROMCOLOR4", 2004, T::kColor},
    {"FROMCOLOR5", 2005, T::kColor},
    {"TOCOLOR1", 2006, T::kColor},
    {"TOCOLOR2", 2007, T::kColor},
    {"TOCOLOR3", 2008, T::kColor},
    {"TOCOLOR4", 2009, T::kColor},
    {"TOCOLOR5", 2010, T::kColor},
    // Flags of a part.
    {"TRANSPARENT", 2201, T::kBool},
    {"AUTOSIZE", 2202, T::kBool},
    {"BORDERONLY", 2203, T::kBool},
    {"COMPOSITED", 2204, T::kBool},
    {"BGFILL", 2205, T::kBool},
    {"GLYPHTRANSPARENT", 2206, T::kBool},
    {"GLYPHONLY", 2207, T::kBool},
    {"ALWAYSSHOWSIZINGBAR", 2208, T::kBool},
    {"MIRRORIMAGE", 2209, T::kBool},
    {"UNIFORMSIZING", 2210, T::kBool},
    {"INTEGRALSIZING", 2211, T::kBool},
    {"SOURCEGROW", 2212, T::kBool},
    {"SOURCESHRINK", 2213, T::kBool},
    // Numbers of a part.
    {"IMAGECOUNT", 2401, T::kInt},
    {"ALPHALEVEL", 2402, T::kInt},
    {"BORDERSIZE", 2403, T::kInt},
    {"ROUNDCORNERWIDTH", 2404, T::kInt},
    {"ROUNDCORNERHEIGHT", 2405, T::kInt},
    {"GRADIENTRATIO1", 2406, T::kInt},
    {"GRADIENTRATIO2", 2407, T::kInt},
    {"GRADIENTRATIO3", 2408, T::kInt},
    {"GRADIENTRATIO4", 2409, T::kInt},
    {"GRADIENTRATIO5", 2410, T::kInt},
    {"PROGRESSCHUNKSIZE", 2411, T::kInt},
    {"PROGRESSSPACESIZE", 2412, T::kInt},
    {"SATURATION", 2413, T::kInt},
    {"TEXTBORDERSIZE", 2414, T::kInt},
    {"ALPHATHRESHOLD", 2415, T::kInt},
    {"WIDTH", 2416, T::kInt},
    {"HEIGHT", 2417, T::kInt},
    {"GLYPHINDEX", 2418, T::kInt},
    {"TRUESIZESTRETCHMARK", 2419, T::kInt},
    {"MINDPI1", 2420, T::kInt},
    {"MINDPI2", 2421, T::kInt},
    {"MINDPI3", 2422, T::kInt},
    {"MINDPI4", 2423, T::kInt},
    {"MINDPI5", 2424, T::kInt},
    // Image files.
    {"IMAGEFILE", 3001, T::kString},
    {"IMAGEFILE1", 3002, T::kString},
    {"IMAGEFILE2", 3003, T::kString},
    {"IMAGEFILE3", 3004, T::kString},
    {"IMAGEFILE4", 3005, T::kString},
    {"IMAGEFILE5", 3006, T::kString},
    {"STOCKIMAGEFILE", 3007, T::kString},
    {"GLYPHIMAGEFILE", 3008, T::kString},
    {"TEXT", 3201, T::kString},
    // Positions.
    {"OFFSET", 3401, T::kPosition},
    {"TEXTSHADOWOFFSET", 3402, T::kPosition},
    {"MINSIZE", 3403, T::kPosition},
    {"MINSIZE1", 3404, T::kPosition},
    {"MINSIZE2", 3405, T::kPosition},
    {"MINSIZE3", 3406, T::kPosition},
    {"MINSIZE4", 3407, T::kPosition},
    {"MINSIZE5", 3408, T::kPosition},
    {"NORMALSIZE", 3409, T::kPosition},
    // Margins.
    {"SIZINGMARGINS", 3601, T::kRect},
    {"CONTENTMARGINS", 3602, T::kRect},
    {"CAPTIONMARGINS", 3603, T::kRect},
    // Colours of a part.
    {"BORDERCOLOR", 3801, T::kColor},
    {"FILLCOLOR", 3802, T::kColor},
    {"TEXTCOLOR", 3803, T::kColor},
    {"EDGELIGHTCOLOR", 3804, T::kColor},
    {"EDGEHIGHLIGHTCOLOR", 3805, T::kColor},
    {"EDGESHADOWCOLOR", 3806, T::kColor},
    {"EDGEDKSHADOWCOLOR", 3807, T::kColor},
    {"EDGEFILLCOLOR", 3808, T::kColor},
    {"TRANSPARENTCOLOR", 3809, T::kColor},
    {"GRADIENTCOLOR1", 3810, T::kColor},
    {"GRADIENTCOLOR2", 3811, T::kColor},
    {"GRADIENTCOLOR3", 3812, T::kColor},
    {"GRADIENTCOLOR4", 3813, T::kColor},
    {"GRADIENTCOLOR5", 3814, T::kColor},
    {"SHADOWCOLOR", 3815, T::kColor},
    {"GLOWCOLOR", 3816, T::kColor},
    {"TEXTBORDERCOLOR", 3817, T::kColor},
    {"TEXTSHADOWCOLOR", 3818, T::kColor},
    {"GLYPHTEXTCOLOR", 3819, T::kColor},
    {"GLYPHTRANSPARENTCOLOR", 3820, T::kColor},
    {"FILLCOLORHINT", 3821, T::kColor},
    {"BORDERCOLORHINT", 3822, T::kColor},
    {"ACCENTCOLORHINT", 3823, T::kColor},
    // Enumerated properties (values in kEnumerations).
    {"BGTYPE", 4001, T::kEnum},
    {"BORDERTYPE", 4002, T::kEnum},
    {"FILLTYPE", 4003, T::kEnum},
    {"SIZINGTYPE", 4004, T::kEnum},
    {"HALIGN", 4005, T::kEnum},
    {"CONTENTALIGNMENT", 4006, T::kEnum},
    {"VALIGN", 4007, T::kEnum},
    {"OFFSETTYPE", 4008, T::kEnum},
    {"ICONEFFECT", 4009, T::kEnum},
    {"TEXTSHADOWTYPE", 4010, T::kEnum},
    {"IMAGELAYOUT", 4011, T::kEnum},
    {"GLYPHTYPE", 4012, T::kEnum},
    {"IMAGESELECTTYPE", 4013, T::kEnum},
    {"GLYPHFONTSIZINGTYPE", 4014, T::kEnum},  // the TMT numbers: 4014 before 4015
    {"TRUESIZESCALINGTYPE", 4015, T::kEnum},
    {"USERPICTURE", 5001, T::kBool},
    {"DEFAULTPANESIZE", 5002, T::kRect},
    {"BLENDCOLOR", 5003, T::kColor},
};

// A list literal: the name, then its entries in numbering order.
#define SKIN_LIST(var, ...) constexpr std::string_view var[] = {__VA_ARGS__}
// The count comes from std::size, so it always follows the list literal. first is the number of
// the list's first entry: 0 for enumerations, 1 for parts and states.
#define SKIN_ROW(name, var, first) \
  { name, var, static_cast<int>(std::size(var)), first }

// Enumerations: values numbered from 0.
SKIN_LIST(kBgType, "IMAGEFILE", "BORDERFILL", "NONE");
// VERTICAL 0 and HORIZONTAL 1 are the values of SkinImageLayout that the drawing code compares
// with.
SKIN_LIST(kImageLayout, "VERTICAL", "HORIZONTAL");
// An enumeration word's value is its index: ROUNDRECT is 1 and ELLIPSE is 2.
SKIN_LIST(kBorderType, "RECT", "ROUNDRECT", "ELLIPSE");
// TILEIMAGE is 4.
SKIN_LIST(kFillType, "SOLID", "VERTGRADIENT", "HORZGRADIENT", "RADIALGRADIENT", "TILEIMAGE");
// TRUESIZE, STRETCH and TILE give 0 to 2, the values of SkinSizingType.
SKIN_LIST(kSizingType, "TRUESIZE", "STRETCH", "TILE");
// HALIGN and CONTENTALIGNMENT hold the same words but are separate lists; each gives LEFT 0,
// CENTER 1, RIGHT 2.
SKIN_LIST(kHAlign, "LEFT", "CENTER", "RIGHT");
SKIN_LIST(kContentAlignment, "LEFT", "CENTER", "RIGHT");
// TOP, CENTER and BOTTOM give 0 to 2, matching SkinVAlign.
SKIN_LIST(kVAlign, "TOP", "CENTER", "BOTTOM");
// The list has fourteen words numbered 0 to 13; BELOWLASTBUTTON is 13.
SKIN_LIST(kOffsetType, "TOPLEFT", "TOPRIGHT", "TOPMIDDLE", "BOTTOMLEFT", "BOTTOMRIGHT",
          "BOTTOMMIDDLE", "MIDDLELEFT", "MIDDLERIGHT", "LEFTOFCAPTION", "RIGHTOFCAPTION",
          "LEFTOFLASTBUTTON", "RIGHTOFLASTBUTTON", "ABOVELASTBUTTON", "BELOWLASTBUTTON");
// A word is looked up only in its own property's list, so NONE is 0 for ICONEFFECT but 2 for
// BGTYPE.
SKIN_LIST(kIconEffect, "NONE", "GLOW", "SHADOW", "PULSE", "ALPHA");
// CONTINUOUS is 2.
SKIN_LIST(kTextShadowType, "NONE", "SINGLE", "CONTINUOUS");
// NONE, IMAGEGLYPH and FONTGLYPH give 0 to 2, the values of SkinGlyphType.
SKIN_LIST(kGlyphType, "NONE", "IMAGEGLYPH", "FONTGLYPH");
// One list serves three enumeration rows below. Its values 0 to 2 are those of
// SkinImageSelectType.
SKIN_LIST(kNoneSizeDpi, "NONE", "SIZE", "DPI");

// LookupSkinEnumValue finds a row by the property's name, so the row order need not follow
// kProperties. Each of the fifteen kEnum properties has a row here. A property without a row, or a
// word not in its list, would yield -1.
constexpr SkinNameList kEnumerations[] = {
    SKIN_ROW("BGTYPE", kBgType, 0),
    SKIN_ROW("IMAGELAYOUT", kImageLayout, 0),
    SKIN_ROW("BORDERTYPE", kBorderType, 0),
    SKIN_ROW("FILLTYPE", kFillType, 0),
    SKIN_ROW("SIZINGTYPE", kSizingType, 0),
    SKIN_ROW("HALIGN", kHAlign, 0),
    SKIN_ROW("CONTENTALIGNMENT", kContentAlignment, 0),
    SKIN_ROW("VALIGN", kVAlign, 0),
    SKIN_ROW("OFFSETTYPE", kOffsetType, 0),
    SKIN_ROW("ICONEFFECT", kIconEffect, 0),
    SKIN_ROW("TEXTSHADOWTYPE", kTextShadowType, 0),
    SKIN_ROW("GLYPHTYPE", kGlyphType, 0),
    SKIN_ROW("IMAGESELECTTYPE", kNoneSizeDpi, 0),
    SKIN_ROW("TRUESIZESCALINGTYPE", kNoneSizeDpi, 0),
    SKIN_ROW("GLYPHFONTSIZINGTYPE", kNoneSizeDpi, 0),
};

// Parts of each class, numbered from 1.
SKIN_LIST(kWindowParts, "CAPTION", "SMALLCAPTION", "MINCAPTION", "SMALLMINCAPTION", "MAXCAPTION",
          "SMALLMAXCAPTION", "FRAMELEFT", "FRAMERIGHT", "FRAMEBOTTOM", "SMALLFRAMELEFT",
          "SMALLFRAMERIGHT", "SMALLFRAMEBOTTOM", "SYSBUTTON", "MDISYSBUTTON", "MINBUTTON",
          "MDIMINBUTTON", "MAXBUTTON", "CLOSEBUTTON", "SMALLCLOSEBUTTON", "MDICLOSEBUTTON",
          "RESTOREBUTTON", "MDIRESTOREBUTTON", "HELPBUTTON", "MDIHELPBUTTON", "HORZSCROLL",
          "HORZTHUMB", "VERTSCROLL", "VERTTHUMB", "DIALOG", "CAPTIONSIZINGTEMPLATE",
          "SMALLCAPTIONSIZINGTEMPLATE", "FRAMELEFTSIZINGTEMPLATE", "SMALLFRAMELEFTSIZINGTEMPLATE",
          "FRAMERIGHTSIZINGTEMPLATE", "SMALLFRAMERIGHTSIZINGTEMPLATE", "FRAMEBOTTOMSIZINGTEMPLATE",
          "SMALLFRAMEBOTTOMSIZINGTEMPLATE");
// A part's number is its position plus 1, so "[BUTTON.CHECKBOX]" is part 3.
SKIN_LIST(kButtonParts, "PUSHBUTTON", "RADIOBUTTON", "CHECKBOX", "GROUPBOX", "USERBUTTON");
// Part numbers are per class: REBAR.CHEVRON is 4, while MENU.CHEVRON is 5.
SKIN_LIST(kRebarParts, "GRIPPER", "GRIPPERVERT", "BAND", "CHEVRON", "CHEVRONVERT");
// SPLITBUTTONDROPDOWN is part 4 and SEPARATORVERT is part 6.
SKIN_LIST(kToolbarParts, "BUTTON", "DROPDOWNBUTTON", "SPLITBUTTON", "SPLITBUTTONDROPDOWN",
          "SEPARATOR", "SEPARATORVERT");
// GRIPPER is STATUS part 3.
SKIN_LIST(kStatusParts, "PANE", "GRIPPERPANE", "GRIPPER");
// SEPARATOR is MENU part 6.
SKIN_LIST(kMenuParts, "MENUITEM", "MENUDROPDOWN", "MENUBARITEM", "MENUBARDROPDOWN", "CHEVRON",
          "SEPARATOR");
// EMPTYTEXT is LISTVIEW part 5.
SKIN_LIST(kListViewParts, "LISTITEM", "LISTGROUP", "LISTDETAIL", "LISTSORTEDDETAIL", "EMPTYTEXT");
// HEADERSORTARROW is part 4, with its own state set below.
SKIN_LIST(kHeaderParts, "HEADERITEM", "HEADERITEMLEFT", "HEADERITEMRIGHT", "HEADERSORTARROW");
// CHUNKVERT is PROGRESS part 4.
SKIN_LIST(kProgressParts, "BAR", "BARVERT", "CHUNK", "CHUNKVERT");
// BODY is TAB part 10.
SKIN_LIST(kTabParts, "TABITEM", "TABITEMLEFTEDGE", "TABITEMRIGHTEDGE", "TABITEMBOTHEDGE",
          "TOPTABITEM", "TOPTABITEMLEFTEDGE", "TOPTABITEMRIGHTEDGE", "TOPTABITEMBOTHEDGE", "PANE",
          "BODY");
// Each of the six thumb parts has its own row in kStateSets, all sharing kThumbStates.
SKIN_LIST(kTrackbarParts, "TRACK", "TRACKVERT", "THUMB", "THUMBBOTTOM", "THUMBTOP", "THUMBVERT",
          "THUMBLEFT", "THUMBRIGHT", "TICS", "TICSVERT");
// CLOSE is TOOLTIP part 5.
SKIN_LIST(kTooltipParts, "STANDARD", "STANDARDTITLE", "BALLOON", "BALLOONTITLE", "CLOSE");
// GLYPH is part 2, with the states CLOSED and OPENED.
SKIN_LIST(kTreeViewParts, "TREEITEM", "GLYPH", "BRANCH");
// Both classes number UP as 1. Their keys still differ because the class hashes differ.
SKIN_LIST(kUpDownParts, "UP", "DOWN", "UPHORZ", "DOWNHORZ");  // SPIN and PAGE
// ARROWBTN is part 1 and SIZEBOX is part 10.
SKIN_LIST(kScrollBarParts, "ARROWBTN", "THUMBBTNHORZ", "THUMBBTNVERT", "LOWERTRACKHORZ",
          "UPPERTRACKHORZ", "LOWERTRACKVERT", "UPPERTRACKVERT", "GRIPPERHORZ", "GRIPPERVERT",
          "SIZEBOX");
// CARET is EDIT part 2.
SKIN_LIST(kEditParts, "EDITTEXT", "CARET");
// COMBOBOX has one part, DROPDOWNBUTTON, as 1. A state on the bare class uses the COMBOBOX state
// set.
SKIN_LIST(kComboBoxParts, "DROPDOWNBUTTON");
// TIME is CLOCK part 1. States given on the bare class use the CLOCK set.
SKIN_LIST(kClockParts, "TIME");
// ANIMBACKGROUND is TRAYNOTIFY part 2.
SKIN_LIST(kTrayNotifyParts, "BACKGROUND", "ANIMBACKGROUND");
// SIZINGBARLEFT is TASKBAR part 8.
SKIN_LIST(kTaskbarParts, "BACKGROUNDBOTTOM", "BACKGROUNDRIGHT", "BACKGROUNDTOP", "BACKGROUNDLEFT",
          "SIZINGBARBOTTOM", "SIZINGBARRIGHT", "SIZINGBARTOP", "SIZINGBARLEFT");
// FLASHBUTTONGROUPMENU is TASKBAND part 3.
SKIN_LIST(kTaskbandParts, "GROUPCOUNT", "FLASHBUTTON", "FLASHBUTTONGROUPMENU");
// USERPICTURE here is a part name and is never confused with the USERPICTURE property, which only
// the text left of '=' is matched against.
SKIN_LIST(kStartPanelParts, "USERPANE", "MOREPROGRAMS", "MOREPROGRAMSARROW", "PROGLIST",
          "PROGLISTSEPARATOR", "PLACESLIST", "PLACESLISTSEPARATOR", "LOGOFF", "LOGOFFBUTTONS",
          "USERPICTURE", "PREVIEW");
// The twelve parts are numbered 1 to 12, so SPECIALGROUPHEAD is 12.
SKIN_LIST(kExplorerBarParts, "HEADERBACKGROUND", "HEADERCLOSE", "HEADERPIN", "IEBARMENU",
          "NORMALGROUPBACKGROUND", "NORMALGROUPCOLLAPSE", "NORMALGROUPEXPAND", "NORMALGROUPHEAD",
          "SPECIALGROUPBACKGROUND", "SPECIALGROUPCOLLAPSE", "SPECIALGROUPEXPAND",
          "SPECIALGROUPHEAD");
// NEWAPPBUTTON is part 1 and SEPERATOR part 2.
SKIN_LIST(kMenuBandParts, "NEWAPPBUTTON", "SEPERATOR");  // sic: the schema's own spelling

// Parts are looked up only when a header has a dot. A class without a row here, such as GLOBALS,
// is still accepted with no part, because SkinSectionKey checks only parts and states. For a
// duplicated class name, the first row would win.
constexpr SkinNameList kClassParts[] = {
    SKIN_ROW("WINDOW", kWindowParts, 1),
    SKIN_ROW("BUTTON", kButtonParts, 1),
    SKIN_ROW("REBAR", kRebarParts, 1),
    SKIN_ROW("TOOLBAR", kToolbarParts, 1),
    SKIN_ROW("STATUS", kStatusParts, 1),
    SKIN_ROW("MENU", kMenuParts, 1),
    SKIN_ROW("LISTVIEW", kListViewParts, 1),
    SKIN_ROW("HEADER", kHeaderParts, 1),
    SKIN_ROW("PROGRESS", kProgressParts, 1),
    SKIN_ROW("TAB", kTabParts, 1),
    SKIN_ROW("TRACKBAR", kTrackbarParts, 1),
    SKIN_ROW("TOOLTIP", kTooltipParts, 1),
    SKIN_ROW("TREEVIEW", kTreeViewParts, 1),
    SKIN_ROW("SPIN", kUpDownParts, 1),
    SKIN_ROW("PAGE", kUpDownParts, 1),
    SKIN_ROW("SCROLLBAR", kScrollBarParts, 1),
    SKIN_ROW("EDIT", kEditParts, 1),
    SKIN_ROW("COMBOBOX", kComboBoxParts, 1),
    SKIN_ROW("CLOCK", kClockParts, 1),
    SKIN_ROW("TRAYNOTIFY", kTrayNotifyParts, 1),
    SKIN_ROW("TASKBAR", kTaskbarParts, 1),
    SKIN_ROW("TASKBAND", kTaskbandParts, 1),
    SKIN_ROW("STARTPANEL", kStartPanelParts, 1),
    SKIN_ROW("EXPLORERBAR", kExplorerBarParts, 1),
    SKIN_ROW("MENUBAND", kMenuBandParts, 1),
};

// State sets, named after the part (or class) they belong to; numbered from 1.
SKIN_LIST(kActiveInactive, "ACTIVE", "INACTIVE");
// Shared by the CAPTION, MAXCAPTION and MINCAPTION rows: ACTIVE 1, INACTIVE 2, DISABLED 3.
SKIN_LIST(kCaptionStates, "ACTIVE", "INACTIVE", "DISABLED");
// PUSHED and PRESSED are different words. A window button's state must be spelled PUSHED, and a
// spin arrow's PRESSED; the other spelling gives state 0 and the section is ignored.
SKIN_LIST(kNormalHotPushedDisabled, "NORMAL", "HOT", "PUSHED", "DISABLED");
SKIN_LIST(kNormalHotPressedDisabled, "NORMAL", "HOT", "PRESSED", "DISABLED");
SKIN_LIST(kNormalHotPressed, "NORMAL", "HOT", "PRESSED");
// DEFAULTED is PUSHBUTTON state 5.
SKIN_LIST(kPushButtonStates, "NORMAL", "HOT", "PRESSED", "DISABLED", "DEFAULTED");
// CHECKEDHOT is RADIOBUTTON state 6.
SKIN_LIST(kRadioButtonStates, "UNCHECKEDNORMAL", "UNCHECKEDHOT", "UNCHECKEDPRESSED",
          "UNCHECKEDDISABLED", "CHECKEDNORMAL", "CHECKEDHOT", "CHECKEDPRESSED", "CHECKEDDISABLED");
// MIXEDDISABLED is CHECKBOX state 12.
SKIN_LIST(kCheckBoxStates, "UNCHECKEDNORMAL", "UNCHECKEDHOT", "UNCHECKEDPRESSED",
          "UNCHECKEDDISABLED", "CHECKEDNORMAL", "CHECKEDHOT", "CHECKEDPRESSED", "CHECKEDDISABLED",
          "MIXEDNORMAL", "MIXEDHOT", "MIXEDPRESSED", "MIXEDDISABLED");
SKIN_LIST(kNormalDisabled, "NORMAL", "DISABLED");
// Shared by the TOOLBAR and MENUBAND rows; HOTCHECKED is 6.
SKIN_LIST(kToolbarStates, "NORMAL", "HOT", "PRESSED", "DISABLED", "CHECKED", "HOTCHECKED");
SKIN_LIST(kMenuStates, "NORMAL", "SELECTED", "DEMOTED");
// Shared by the LISTITEM and TREEITEM rows; SELECTEDNOTFOCUS is 5.
SKIN_LIST(kItemStates, "NORMAL", "HOT", "SELECTED", "DISABLED", "SELECTEDNOTFOCUS");
SKIN_LIST(kSortArrowStates, "SORTEDUP", "SORTEDDOWN");
// FOCUSED is tab-item state 5.
SKIN_LIST(kTabItemStates, "NORMAL", "HOT", "SELECTED", "DISABLED", "FOCUSED");
SKIN_LIST(kNormalOnly, "NORMAL");
// FOCUSED comes before DISABLED here, giving 4 and 5.
SKIN_LIST(kThumbStates, "NORMAL", "HOT", "PRESSED", "FOCUSED", "DISABLED");
SKIN_LIST(kNormalLink, "NORMAL", "LINK");
SKIN_LIST(kGlyphStates, "CLOSED", "OPENED");
// With sixteen states, this is the longest set: 16 x 20000 = 320000, plus any property id below
// 20000, stays under the 400000 step of the next part.
SKIN_LIST(kArrowButtonStates, "UPNORMAL", "UPHOT", "UPPRESSED", "UPDISABLED", "DOWNNORMAL",
          "DOWNHOT", "DOWNPRESSED", "DOWNDISABLED", "LEFTNORMAL", "LEFTHOT", "LEFTPRESSED",
          "LEFTDISABLED", "RIGHTNORMAL", "RIGHTHOT", "RIGHTPRESSED", "RIGHTDISABLED");
// LEFTALIGN is SIZEBOX state 2.
SKIN_LIST(kSizeBoxStates, "RIGHTALIGN", "LEFTALIGN");
// ASSIST is EDITTEXT state 7.
SKIN_LIST(kEditTextStates, "NORMAL", "HOT", "SELECTED", "DISABLED", "FOCUSED", "READONLY",
          "ASSIST");
// SELECTEDPRESSED is HEADERPIN state 6.
SKIN_LIST(kHeaderPinStates, "NORMAL", "HOT", "PRESSED", "SELECTEDNORMAL", "SELECTEDHOT",
          "SELECTEDPRESSED");

// Rows are named by a part, or by a class when the header has no part; TRACKBAR, SCROLLBAR,
// COMBOBOX, CLOCK and MENUBAND appear as class names. A header that gives a state for a name with
// no row here gets key 0. Every set has at most sixteen entries, so state offsets stay below one
// part step.
constexpr SkinNameList kStateSets[] = {
    SKIN_ROW("FRAME", kActiveInactive, 1),
    SKIN_ROW("CAPTION", kCaptionStates, 1),
    SKIN_ROW("MAXCAPTION", kCaptionStates, 1),
    SKIN_ROW("MINCAPTION", kCaptionStates, 1),
    SKIN_ROW("HORZSCROLL", kNormalHotPushedDisabled, 1),
    SKIN_ROW("HORZTHUMB", kNormalHotPushedDisabled, 1),
    SKIN_ROW("VERTSCROLL", kNormalHotPushedDisabled, 1),
    SKIN_ROW("VERTTHUMB", kNormalHotPushedDisabled, 1),
    SKIN_ROW("SYSBUTTON", kNormalHotPushedDisabled, 1),
    SKIN_ROW("MINBUTTON", kNormalHotPushedDisabled, 1),
    SKIN_ROW("MAXBUTTON", kNormalHotPushedDisabled, 1),
    SKIN_ROW("RESTOREBUTTON", kNormalHotPushedDisabled, 1),
    SKIN_ROW("HELPBUTTON", kNormalHotPushedDisabled, 1),
    SKIN_ROW("CLOSEBUTTON", kNormalHotPushedDisabled, 1),
    SKIN_ROW("PUSHBUTTON", kPushButtonStates, 1),
    SKIN_ROW("RADIOBUTTON", kRadioButtonStates, 1),
    SKIN_ROW("CHECKBOX", kCheckBoxStates, 1),
    SKIN_ROW("GROUPBOX", kNormalDisabled, 1),
    SKIN_ROW("CHEVRON", kNormalHotPressed, 1),
    SKIN_ROW("TOOLBAR", kToolbarStates, 1),
    SKIN_ROW("MENU", kMenuStates, 1),
    SKIN_ROW("LISTITEM", kItemStates, 1),
    SKIN_ROW("HEADERITEM", kNormalHotPressed, 1),
    SKIN_ROW("HEADERITEMLEFT", kNormalHotPressed, 1),
    SKIN_ROW("HEADERITEMRIGHT", kNormalHotPressed, 1),
    SKIN_ROW("HEADERSORTARROW", kSortArrowStates, 1),
    SKIN_ROW("TABITEM", kTabItemStates, 1),
    SKIN_ROW("TABITEMLEFTEDGE", kTabItemStates, 1),
    SKIN_ROW("TABITEMRIGHTEDGE", kTabItemStates, 1),
    SKIN_ROW("TABITEMBOTHEDGES", kTabItemStates, 1),
    SKIN_ROW("TOPTABITEM", kTabItemStates, 1),
    SKIN_ROW("TOPTABITEMLEFTEDGE", kTabItemStates, 1),
    SKIN_ROW("TOPTABITEMRIGHTEDGE", kTabItemStates, 1),
    SKIN_ROW("TOPTABITEMBOTHEDGES", kTabItemStates, 1),
    SKIN_ROW("TRACKBAR", kNormalOnly, 1),
    SKIN_ROW("TRACK", kNormalOnly, 1),
    SKIN_ROW("TRACKVERT", kNormalOnly, 1),
    SKIN_ROW("THUMB", kThumbStates, 1),
    SKIN_ROW("THUMBBOTTOM", kThumbStates, 1),
    SKIN_ROW("THUMBTOP", kThumbStates, 1),
    SKIN_ROW("THUMBVERT", kThumbStates, 1),
    SKIN_ROW("THUMBLEFT", kThumbStates, 1),
    SKIN_ROW("THUMBRIGHT", kThumbStates, 1),
    SKIN_ROW("TICS", kNormalOnly, 1),
    SKIN_ROW("TICSVERT", kNormalOnly, 1),
    SKIN_ROW("CLOSE", kNormalHotPressed, 1),
    SKIN_ROW("STANDARD", kNormalLink, 1),
    SKIN_ROW("BALLOON", kNormalLink, 1),
    SKIN_ROW("TREEITEM", kItemStates, 1),
    SKIN_ROW("GLYPH", kGlyphStates, 1),
    SKIN_ROW("UP", kNormalHotPressedDisabled, 1),
    SKIN_ROW("DOWN", kNormalHotPressedDisabled, 1),
    SKIN_ROW("UPHORZ", kNormalHotPressedDisabled, 1),
    SKIN_ROW("DOWNHORZ", kNormalHotPressedDisabled, 1),
    SKIN_ROW("ARROWBTN", kArrowButtonStates, 1),
    SKIN_ROW("SCROLLBAR", kNormalHotPressedDisabled, 1),
    SKIN_ROW("SIZEBOX", kSizeBoxStates, 1),
    SKIN_ROW("EDITTEXT", kEditTextStates, 1),
    SKIN_ROW("COMBOBOX", kNormalHotPressedDisabled, 1),
    SKIN_ROW("CLOCK", kNormalOnly, 1),
    SKIN_ROW("MOREPROGRAMSARROW", kNormalHotPressed, 1),
    SKIN_ROW("LOGOFFBUTTONS", kNormalHotPressed, 1),
    SKIN_ROW("HEADERCLOSE", kNormalHotPressed, 1),
    SKIN_ROW("HEADERPIN", kHeaderPinStates, 1),
    SKIN_ROW("IEBARMENU", kNormalHotPressed, 1),
    SKIN_ROW("NORMALGROUPCOLLAPSE", kNormalHotPressed, 1),
    SKIN_ROW("NORMALGROUPEXPAND", kNormalHotPressed, 1),
    SKIN_ROW("SPECIALGROUPCOLLAPSE", kNormalHotPressed, 1),
    SKIN_ROW("SPECIALGROUPEXPAND", kNormalHotPressed, 1),
    SKIN_ROW("MENUBAND", kToolbarStates, 1),
};

#undef SKIN_ROW
#undef SKIN_LIST

// The match is linear, exact and case-sensitive, and the first row whose name matches wins.
// Callers pass upper-case text, as the tables hold.
const SkinNameList* FindList(const SkinNameList* lists, int count, std::string_view name) {
  for (int i = 0; i < count; ++i) {
    if (lists[i].name == name) return &lists[i];
  }
  return nullptr;
}

// Number of `entry` in the list `name` of `lists`, or `missing`.
template <std::size_t N>
int NumberIn(const SkinNameList (&lists)[N], std::string_view name, std::string_view entry,
             int missing) {
  // The result is the list's first number plus the entry's index: BUTTON with CHECKBOX gives 1 + 2
  // = 3. The missing value differs by caller: -1 for enumerations, where 0 is a real value, and 0
  // for parts and states, which start at 1.
  const SkinNameList* list = FindList(lists, static_cast<int>(N), name);
  if (list == nullptr) return missing;
  for (int i = 0; i < list->count; ++i) {
    if (list->entries[i] == entry) return list->first + i;
  }
  return missing;
}

}  // namespace

// Scans every row in order. The name must already be upper case and trimmed, as LoadLine passes
// it.
const SkinPropertyInfo* FindSkinProperty(std::string_view name) {
  for (const SkinPropertyInfo& row : kProperties) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

const SkinPropertyInfo* FindSkinPropertyById(std::int32_t id) {
  // Returns the first row with this id.
  for (const SkinPropertyInfo& row : kProperties) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

int LookupSkinEnumValue(std::string_view property, std::string_view value) {
  // A missing property or word gives -1, which ParseValue stores as the value.
  return NumberIn(kEnumerations, property, value, -1);
}

int LookupSkinPart(std::string_view class_name, std::string_view part) {
  // 0 means no such class or part; SkinSectionKey then ignores the section.
  return NumberIn(kClassParts, class_name, part, 0);
}

int LookupSkinState(std::string_view set, std::string_view state) {
  // 0 means no such set or state, again making SkinSectionKey ignore the section.
  return NumberIn(kStateSets, set, state, 0);
}

// Each view points at the static constexpr table with its row count, so it stays valid for the
// life of the program.
SkinTableView SkinClassParts() { return {kClassParts, static_cast<int>(std::size(kClassParts))}; }
SkinTableView SkinStateSets() { return {kStateSets, static_cast<int>(std::size(kStateSets))}; }
SkinTableView SkinEnumerations() {
  return {kEnumerations, static_cast<int>(std::size(kEnumerations))};
}
// The view covers every property row in table order.
SkinPropertyTableView SkinProperties() {
  return {kProperties, static_cast<int>(std::size(kProperties))};
}

}  // namespace blanquet
