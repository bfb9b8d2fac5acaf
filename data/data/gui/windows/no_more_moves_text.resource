<?xml version="1.0" encoding="UTF-8"?>
<!-- The board's "no more moves" text, centred on the 1024 x 768 screen. The
     panel's frames are alike, so its three states only time the form: it
     appears for a quarter of a second, works for a second and a half and
     disappears for a quarter of a second, then the form hides by itself. -->
<resources>
	<resource name="gui\windows\no_more_moves_text" type="form">
		<models>
			<model name="panel" quad="352 344 320 80" grow="352 344 320 80">
				<state name="appear" frames="0 1" speed="0.25"/>
				<state name="working" frames="0 1" speed="1.5"/>
				<state name="disappear" frames="0 1" speed="0.25"/>
			</model>
			<model name="label_box" quad="352 344 320 80"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="label" helper="label_box" font_id="1" alignment="cc" text_id="NO_MORE_MOVES"/>
		</form>
	</resource>
</resources>
