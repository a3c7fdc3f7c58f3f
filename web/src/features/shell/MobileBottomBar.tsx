import { useState } from 'react'
import { Link, useLocation, useNavigate } from 'react-router-dom'
import { Bell, LayoutDashboard, Menu as MenuIcon, Settings, User } from 'lucide-react'
import { Modal } from '../../kit/Modal.tsx'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { isActive, SectionLinks } from './sectionLinks.ts'

const Sections = SectionLinks.filter((link) => link.to !== '/')

// The sections as large buttons, for a screen too narrow for the sidebar's labels.
function MenuSheet({ onClose }: { onClose: () => void }) {
  const navigate = useNavigate()
  const path = useLocation().pathname
  const { hasAccess } = useAuth()
  return (
    <Modal open onClose={onClose} title="Menu Sections" width="full" className="menu-sheet">
      <div className="menu-sheet__sections">
        {Sections.filter((link) => link.permission === null || hasAccess(link.permission)).map((link) => (
          <button
            key={link.to}
            type="button"
            className="menu-sheet__section"
            aria-current={isActive(path, link) ? 'page' : undefined}
            onClick={() => {
              onClose()
              navigate(link.to)
            }}
          >
            <link.Icon aria-hidden="true" size={28} />
            {link.label}
          </button>
        ))}
      </div>
    </Modal>
  )
}

const Links = [
  { label: 'Notifications', to: '/notifications', Icon: Bell },
  { label: 'Settings', to: '/settings', Icon: Settings },
  { label: 'Profile', to: '/profile', Icon: User },
] as const

// Shown on narrow screens only (the stylesheet decides), in place of the sidebar's links.
export function MobileBottomBar() {
  const path = useLocation().pathname
  const [sheet, setSheet] = useState(false)
  const current = (to: string) => (to === '/' ? path === '/' : path.startsWith(to)) ? 'page' : undefined
  return (
    <>
      <nav className="mobile-bottom-bar" aria-label="Mobile navigation">
        <Link to="/" aria-current={current('/')}>
          <LayoutDashboard aria-hidden="true" size={20} />
          Dashboard
        </Link>
        <button type="button" aria-haspopup="dialog" aria-expanded={sheet} onClick={() => { setSheet(true) }}>
          <MenuIcon aria-hidden="true" size={20} />
          Menu
        </button>
        {Links.map(({ label, to, Icon }) => (
          <Link key={to} to={to} aria-current={current(to)}>
            <Icon aria-hidden="true" size={20} />
            {label}
          </Link>
        ))}
      </nav>
      {sheet && <MenuSheet onClose={() => { setSheet(false) }} />}
    </>
  )
}
