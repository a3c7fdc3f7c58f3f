import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { useTheme, type ThemeMode } from '../../platform/settings/useTheme.ts'

const Themes: readonly { mode: ThemeMode; label: string }[] = [
  { mode: 'light', label: 'Light' },
  { mode: 'dark', label: 'Dark' },
  { mode: 'auto', label: 'Auto' },
]

export function AppearanceSection() {
  const { themeMode, setThemeMode } = useTheme()
  return (
    <Card title="Theme">
      <div className="settings-choices" role="group" aria-label="Theme">
        {Themes.map(({ mode, label }) => (
          <Button key={mode} selected={themeMode === mode} onClick={() => { setThemeMode(mode); }}>
            {label}
          </Button>
        ))}
      </div>
      <p className="muted">Theme can also be changed from the sidebar shortcut.</p>
    </Card>
  )
}
