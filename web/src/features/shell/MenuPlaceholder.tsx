import { useLocation } from 'react-router-dom'
import { cachedMenu } from './menuService.ts'
import { NotFoundPage } from './NotFoundPage.tsx'
import { PlaceholderPage } from '../../shared/menu/PlaceholderPage.tsx'

// A menu entry without a screen of its own shows the placeholder; any other
// address of the same shape was mistyped.
export function MenuPlaceholder() {
  const { pathname } = useLocation()
  const menu = cachedMenu()
  const listed = menu !== null && Object.values(menu).some((entries) => entries.some((entry) => entry.url === pathname))
  return listed ? <PlaceholderPage /> : <NotFoundPage />
}
