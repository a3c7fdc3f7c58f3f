import { useEffect, useState, type ReactNode } from 'react'
import type { MenuItemProps, MenuProps } from './menuParts.tsx'

type Parts = typeof import('./menuParts.tsx')

// The menu's library is not part of the script the set-up gate waits for: it
// is fetched on its own as the page starts, and until it has arrived a menu is
// its button alone. Its items only show in an open menu, so after it.
let parts: Parts | null = null
const loading: Promise<Parts> = import('./menuParts.tsx').then((loaded) => {
  parts = loaded
  return loaded
})

function useParts(): Parts | null {
  const [loaded, setLoaded] = useState(parts)
  useEffect(() => {
    if (loaded === null) void loading.then(setLoaded)
  }, [loaded])
  return loaded
}

export function Menu(props: MenuProps) {
  const loaded = useParts()
  return loaded === null ? props.trigger : <loaded.Menu {...props} />
}

export function MenuItem(props: MenuItemProps) {
  return parts === null ? null : <parts.MenuItem {...props} />
}

export function MenuGroup(props: { label: string; children: ReactNode }) {
  return parts === null ? null : <parts.MenuGroup {...props} />
}

export function MenuText({ children }: { children: ReactNode }) {
  return <div className="kit-menu__text">{children}</div>
}

export function MenuSeparator() {
  return parts === null ? null : <parts.MenuSeparator />
}
