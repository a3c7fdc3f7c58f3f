import { useEffect, useMemo, useState, type ReactNode } from 'react'
import { LocalStorageKey } from '../storage/storageKeys.ts'
import { ThemeContext, type ThemeContextValue, type ThemeMode } from './useTheme.ts'

const DarkQuery = '(prefers-color-scheme: dark)'

function storedMode(): ThemeMode {
  const mode = localStorage.getItem(LocalStorageKey.themeMode)
  return mode === 'dark' || mode === 'auto' ? mode : 'light'
}

const systemDark = (): boolean => typeof window.matchMedia === 'function' && window.matchMedia(DarkQuery).matches

export function ThemeProvider({ children }: { children: ReactNode }) {
  const [themeMode, setThemeMode] = useState<ThemeMode>(storedMode)
  const [systemPrefersDark, setSystemPrefersDark] = useState(systemDark)
  const isDarkMode = themeMode === 'dark' || (themeMode === 'auto' && systemPrefersDark)

  useEffect(() => {
    document.documentElement.classList.toggle('dark', isDarkMode)
    localStorage.setItem(LocalStorageKey.themeMode, themeMode)
  }, [isDarkMode, themeMode])

  useEffect(() => {
    if (themeMode !== 'auto' || typeof window.matchMedia !== 'function') return
    const query = window.matchMedia(DarkQuery)
    const onChange = (event: MediaQueryListEvent): void => {
      setSystemPrefersDark(event.matches)
    }
    query.addEventListener('change', onChange)
    return () => {
      query.removeEventListener('change', onChange)
    }
  }, [themeMode])

  const value = useMemo<ThemeContextValue>(
    () => ({
      isDarkMode,
      themeMode,
      toggleDarkMode: () => {
        setThemeMode(isDarkMode ? 'light' : 'dark')
      },
      setDarkMode: (on) => {
        setThemeMode(on ? 'dark' : 'light')
      },
      setThemeMode: (mode) => {
        if (mode === 'auto') setSystemPrefersDark(systemDark())
        setThemeMode(mode)
      },
    }),
    [isDarkMode, themeMode],
  )
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>
}
