<?xml version="1.0" encoding="UTF-8"?>
<!-- The demo's tooltip: a dark green panel with one line of text, hung below the
     cursor by the hint manager. Both quads start at the origin, so that the
     form's own translation is where it is drawn; "label_box" only places the
     text and is not drawn. -->
<resources>
	<resource name="gui\windows\demo_hint" type="form">
		<models>
			<model name="panel" quad="0 0 320 44"/>
			<model name="label_box" quad="0 0 320 44"/>
		</models>
		<shaders>
			<shader name="panel" diffuse="textures\hint_panel" clamp="true"/>
		</shaders>
		<form>
			<window name="panel" model="panel"/>
			<static name="label" helper="label_box" font_id="0" alignment="cc"/>
		</form>
	</resource>
</resources>
