<?xml version="1.0" encoding="UTF-8"?>
<!-- The full-screen fade between the game's screens: a black quad over the
     whole screen that darkens for half a second as it appears and clears as it
     goes. It has no "working" animation: it stays dark until it is hidden. -->
<resources>
	<resource name="gui\windows\fade" type="form">
		<models>
			<model name="shade" quad="0 0 1024 768" grow="0 0 1024 768">
				<state name="appear" frames="0 1" speed="0.5"/>
				<state name="disappear" frames="1 0" speed="0.5"/>
			</model>
		</models>
		<shaders>
			<shader name="shade" diffuse="textures\white"/>
		</shaders>
		<form>
			<window name="shade" model="shade" color="0 0 0 1"/>
		</form>
	</resource>
</resources>
