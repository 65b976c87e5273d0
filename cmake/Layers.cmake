# Which of our folders under src/ each folder may use, bottom up. The build
# links each library against only these, and cmake/CheckLayers.cmake rejects
# an include of any other folder, so a dependency upward fails the build
# instead of growing by habit.
set(TOKOVNIK_FOLDERS model layout document editing pascal compare run grading render gui app cli)
set(TOKOVNIK_USES_model)
set(TOKOVNIK_USES_layout model)
set(TOKOVNIK_USES_document layout model)
set(TOKOVNIK_USES_editing document layout model)
set(TOKOVNIK_USES_pascal editing document layout model)
set(TOKOVNIK_USES_compare pascal editing document layout model)
set(TOKOVNIK_USES_run pascal editing document layout model)
set(TOKOVNIK_USES_grading run compare pascal editing document layout model)
set(TOKOVNIK_USES_render run pascal editing document layout model)
set(TOKOVNIK_USES_gui render grading run compare pascal editing document layout model)
set(TOKOVNIK_USES_app gui)
set(TOKOVNIK_USES_cli render grading run compare pascal editing document layout model)
