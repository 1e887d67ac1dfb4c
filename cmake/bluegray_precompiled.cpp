// The source of the targets that compile the precompiled headers (bluegray_precompile in
// BluegrayTargets.cmake); the header itself is all they build.
