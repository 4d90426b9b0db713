# Rebinding through the controls screen: sliding into RIGHT and pressing K stores K under "rebinds" at
# once; after a restart K is the right key on the main menu; holding Escape there for more than three
# seconds puts the defaults back, stores that at once, and happens only once per visit. Stored bindings
# that cannot be read leave the defaults.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(data ${CMAKE_CURRENT_BINARY_DIR}/runner-data/menu_rebind)
file(REMOVE_RECURSE ${data})
set(prefs ${data}/prefs.json)

file(WRITE ${data}-rebind.txt "step 3\naction Right\naction Move\nsettle 5\nkey <Keyboard>/k\nstep 0.5\ndump Player\n")
rerun_headless(${JORVEL} rebind --scene Controls --script ${data}-rebind.txt)
expect_equal("${rebind_RESULT}" 0 "exit status:\n${rebind_STDERR}")
list(GET rebind_LINES 0 rebound)
dump_get(position "${rebound}" objects 0 position)
expect_equal("${position}" "[ 0.0, 2.0, 0.0 ]" "the cube after the rebind: the selecting move is undone")
file(READ ${prefs} stored)
dump_get(rebinds "${stored}" rebinds)
expect_contains("${rebinds}" "Player/Right")
expect_contains("${rebinds}" "<Keyboard>/k")

# A restart: K aims right on the main menu, so the slide reaches SETTINGS.
file(WRITE ${data}-restart.txt "step 3\nkey <Keyboard>/k\naction Move\nsettle\ndump Player\n")
rerun_headless(${JORVEL} restart --scene MainMenu --script ${data}-restart.txt)
expect_equal("${restart_RESULT}" 0 "exit status:\n${restart_STDERR}")
list(GET restart_LINES 0 restarted)
dump_get(scene "${restarted}" scene)
expect_equal("${scene}" Settings "scene after K and a slide on the main menu")

# Escape held 2.9 s resets nothing; held 3.5 s it resets once, and a second hold does nothing more. D
# is the right key again.
file(WRITE ${data}-reset.txt "step 3\nkey <Keyboard>/escape 2.9\nstep 0.1\ndump MainMenu\nkey <Keyboard>/escape 3.5\n"
  "step 0.1\nkey <Keyboard>/escape 3.5\ndump MainMenu\nkey <Keyboard>/d\naction Move\nsettle\ndump Player\n")
rerun_headless(${JORVEL} reset --scene MainMenu --script ${data}-reset.txt)
expect_equal("${reset_RESULT}" 0 "exit status:\n${reset_STDERR}")
expect_once("${reset_STDERR}" "Key bindings reset to their defaults")
list(GET reset_LINES 0 short_hold)
dump_get(done "${short_hold}" objects 0 components MainMenuManager _hasResetBindings)
expect_equal("${done}" OFF "reset after a hold of 2.9 s")
list(GET reset_LINES 1 long_hold)
dump_get(done "${long_hold}" objects 0 components MainMenuManager _hasResetBindings)
expect_equal("${done}" ON "reset after a hold of 3.5 s")
list(GET reset_LINES 2 after)
dump_get(scene "${after}" scene)
expect_equal("${scene}" Settings "scene after D and a slide once the bindings are reset")
file(READ ${prefs} stored)
dump_get(rebinds "${stored}" rebinds)
string(FIND "${rebinds}" "<Keyboard>/k" k_at)
expect_equal(${k_at} -1 "K in the stored bindings after the reset: ${rebinds}")

# Stored bindings that cannot be read are logged and the defaults are used: D still aims right.
file(WRITE ${prefs} "{\"rebinds\": \"{\\\"bindings\\\": [{\\\"action\\\": 7}\"}")
file(WRITE ${data}-unreadable.txt "step 3\nkey <Keyboard>/d\naction Move\nsettle\ndump Player\n")
rerun_headless(${JORVEL} unreadable --scene MainMenu --script ${data}-unreadable.txt)
expect_equal("${unreadable_RESULT}" 0 "exit status:\n${unreadable_STDERR}")
expect_contains("${unreadable_STDERR}" "[error] The stored key bindings could not be read; the default bindings are used")
list(GET unreadable_LINES 0 after)
dump_get(scene "${after}" scene)
expect_equal("${scene}" Settings "scene after D and a slide with unreadable stored bindings")
