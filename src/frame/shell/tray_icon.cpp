/*
 * Keeps one notification icon record and hands it to the shell; changes made while the icon is
 * absent wait in the record until the next Add.
 */
#include "frame/shell/tray_icon.h"

#include <utility>

#include "bus/text.h"

void TrayIcon::Attach(HWND window, UINT message) {
    m_record.hWnd = window;
    m_record.uCallbackMessage = message;
}

void TrayIcon::Set(HICON icon, std::string_view tip) {
    m_record.hIcon = icon;
    CopyText(m_record.szTip, tip);
    if (m_added) Shell_NotifyIconA(NIM_MODIFY, &m_record);
}

void TrayIcon::Add() {
    if (!m_added) m_added = Shell_NotifyIconA(NIM_ADD, &m_record);
}

void TrayIcon::Remove() {
    if (std::exchange(m_added, false)) Shell_NotifyIconA(NIM_DELETE, &m_record);
}
