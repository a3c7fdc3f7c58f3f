import { createContext, useContext } from 'react'

export type ThemeMode = 'light' | 'dark' | 'auto'

export interface ThemeContextValue {
  isDarkMode: boolean
  themeMode: ThemeMode
  toggleDarkMode: () => void
  setDarkMode: (on: boolean) => void
  setThemeMode: (mode: ThemeMode) => void
}

export const ThemeContext = createContext<ThemeContextValue | null>(null)

export function useTheme(): ThemeContextValue {
  const value = useContext(ThemeContext)
  if (!value) throw new Error('useTheme must be used within a ThemeProvider')
  return value
}
