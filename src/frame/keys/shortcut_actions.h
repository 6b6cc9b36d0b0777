// The actions of the shortcut groups that the frame serves itself. An unknown one does nothing.
#pragma once

void RunGlobalAction(int action);
void RunOrderInputAction(int action);
