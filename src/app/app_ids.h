// Resource, command and control ids of the Windows program, shared by the .rc file and the code.
#pragma once

#define IDI_FOTOSKOP 1

#define IDR_MAIN_MENU 100
#define IDR_MAIN_ACCELERATORS 101

// Items of the main window's menu bar; the menus themselves have IDs too, so that every item
// is found by its ID.
#define IDM_FILE 1000
#define IDM_FILE_OPEN 1001
#define IDM_FILE_EXIT 1002
#define IDM_FILE_PREV 1003
#define IDM_FILE_NEXT 1004
#define IDM_FILE_RELOAD 1005
#define IDM_FILE_SAVE 1006
#define IDM_FILE_SAVE_NO_GPS 1007
#define IDM_FILE_SAVE_NO_META 1008
// The recent files above Exit: entry i has the command IDM_RECENT_FIRST + i, and a separator
// of its own follows them.
#define IDM_RECENT_FIRST 1040
#define IDM_RECENT_SEPARATOR 1049
#define IDM_EDIT 1010
#define IDM_EDIT_COPY 1011
#define IDM_EDIT_COPY_ALL 1012
#define IDM_EDIT_SELECT_ALL 1013
#define IDM_EXTRAS 1020
#define IDM_EXTRAS_SETTINGS 1021
#define IDM_EXTRAS_LANGUAGE 1022
#define IDM_EXTRAS_MAP 1023
#define IDM_HELP 1030
#define IDM_HELP_INFO 1031
// Item i of the language menu has the command IDM_LANGUAGE_FIRST + i.
#define IDM_LANGUAGE_FIRST 2000

// Controls of the main window.
#define IDC_MAIN_TXTOUT 10
#define IDC_MAIN_CMDEXIT 11
#define IDC_MAIN_LINEMENU 12
#define IDC_MAIN_PICPREVIEW 13

// Controls of the settings dialog.
#define IDC_OPT_FRAPROGSET 20
#define IDC_OPT_PICPROGSET 21
#define IDC_OPT_CHKSTYLEXP 22
#define IDC_OPT_CMDOK 23
#define IDC_OPT_CMDCANCEL 24
#define IDC_OPT_CHKPREVIEW 25

// Controls of the about dialog.
#define IDC_INFO_IMGICON 30
#define IDC_INFO_LBLTITLE 31
#define IDC_INFO_LBLDESCR 32
#define IDC_INFO_LBLVERSION 33
#define IDC_INFO_LBLCOPYRIGHT 34
#define IDC_INFO_LBLRIGHTS 35
#define IDC_INFO_LBLWWW 36
#define IDC_INFO_LBLWEBSITE 37
#define IDC_INFO_LBLEMAIL 38
#define IDC_INFO_LBLMAIL 39
#define IDC_INFO_FRALANGUAGE 40
#define IDC_INFO_PICPROGSET 41
#define IDC_INFO_PICFLAG 42
#define IDC_INFO_LBLLANGUAGE 43
#define IDC_INFO_LBLLANGAUTHOR 44
#define IDC_INFO_LBLLANGAUTHORNAME 45
#define IDC_INFO_LBLLANGWWW 46
#define IDC_INFO_LBLLANGWEBSITE 47
#define IDC_INFO_LBLLANGEMAIL 48
#define IDC_INFO_LBLLANGMAIL 49
#define IDC_INFO_CMDOK 50
