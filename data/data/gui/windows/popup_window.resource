<?xml version="1.0" encoding="UTF-8"?>
<!-- The trophy room's tooltip: a title line over a text line on the dark
     green panel. The quads start at the origin, so that the form's own
     translation, which the hint manager sets below the cursor, places it -->
<resources>
	<resource name="gui\windows\popup_window" type="form">
		<models>
			<model name="panel" quad="0 0 380 76"/>
			<model name="title_box" quad="0 38 380 38"/>
			<model name="text_box" quad="0 0 380 38"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="title_text" helper="title_box" font_id="1" alignment="cc"/>
			<static name="text" helper="text_box" font_id="0" alignment="cc"/>
		</form>
	</resource>
</resources>
