// The handlers of the command table, by area. Each raises EScriptError for input that names
// nothing or does not fit; the table marks those that stand for a person's act on a window
// under the open modal dialog, which are refused before they run.
#pragma once

#include "Commands.h"

namespace vornide {

// Time and input.
void Wait(TSession& session, const TArgs& args);
void Pump(TSession& session, const TArgs& args);
void Queue(TSession& session, const TArgs& args);
void Repeat(TSession& session, const TArgs& args);

// Package and IDE lifetime; the IDE as a person works in it.
void Load(TSession& session, const TArgs& args);
void Unload(TSession& session, const TArgs& args);
void Terminate(TSession& session, const TArgs& args);
void Quit(TSession& session, const TArgs& args);
void IdePage(TSession& session, const TArgs& args);
void IdeTool(TSession& session, const TArgs& args);
void IdeSelector(TSession& session, const TArgs& args);
void IdeMenu(TSession& session, const TArgs& args);
void Fault(TSession& session, const TArgs& args);
void Designer(TSession& session, const TArgs& args);
void Drop(TSession& session, const TArgs& args);
void Install(TSession& session, const TArgs& args);
void Uninstall(TSession& session, const TArgs& args);
void Compile(TSession& session, const TArgs& args);
void CompileBegin(TSession& session, const TArgs& args);
void CompileEnd(TSession& session, const TArgs& args);
void FileNotify(TSession& session, const TArgs& args);
void NotifyRaw(TSession& session, const TArgs& args);

// The palette window.
void View(TSession& session, const TArgs& args);
void Close(TSession& session, const TArgs& args);
void Dock(TSession& session, const TArgs& args);
void Float(TSession& session, const TArgs& args);
void Resize(TSession& session, const TArgs& args);
void Click(TSession& session, const TArgs& args);
void Release(TSession& session, const TArgs& args);
void Hover(TSession& session, const TArgs& args);
void SelectPage(TSession& session, const TArgs& args);
void Dropdown(TSession& session, const TArgs& args);
void Menu(TSession& session, const TArgs& args);

// The open dialog.
void Type(TSession& session, const TArgs& args);
void Key(TSession& session, const TArgs& args);
void Select(TSession& session, const TArgs& args);
void Pick(TSession& session, const TArgs& args);
void Tab(TSession& session, const TArgs& args);
void CloseBox(TSession& session, const TArgs& args);

// Observation.
void State(TSession& session, const TArgs& args);
void Expect(TSession& session, const TArgs& args);
void Show(TSession& session, const TArgs& args);
void Ini(TSession& session, const TArgs& args);
void ExpectIni(TSession& session, const TArgs& args);
void EditIni(TSession& session, const TArgs& args);
void RemoveIni(TSession& session, const TArgs& args);
void IniFolder(TSession& session, const TArgs& args);
void Log(TSession& session, const TArgs& args);
void LogMark(TSession& session, const TArgs& args);
void ExpectLog(TSession& session, const TArgs& args);
void ViewerLog(TSession& session, const TArgs& args);
void ExpectViewer(TSession& session, const TArgs& args);
void Echo(TSession& session, const TArgs& args);
void Snapshot(TSession& session, const TArgs& args);
void DemoPicture(TSession& session, const TArgs& args);
void Help(TSession& session, const TArgs& args);

} // namespace vornide
