import { createContext, useContext } from 'react'

// The page's configuration search, read by the "All Settings" section.
export const SettingsSearchContext = createContext('')

export const useSettingsSearch = (): string => useContext(SettingsSearchContext)
