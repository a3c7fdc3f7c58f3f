import { useState } from 'react'
import { Link, useLocation } from 'react-router-dom'
import { useDropdown } from '../../kit/useDropdown.ts'
import { useRepeatedPress } from '../../kit/useRepeatedPress.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { BusinessService, RestartSetupQuestion } from '../../platform/business/businessService.ts'
import { useTheme } from '../../platform/settings/useTheme.ts'
import { ChangePasswordDialog } from './ChangePasswordDialog.tsx'

const SectionLinks = [
  { label: 'Dashboard', to: '/', permission: null },
  { label: 'Administrative', to: '/administrative', permission: 'settings.view', also: ['/support/maintenance', '/support/security-audit'] },
  { label: 'Operations', to: '/operations', permission: 'inventory.view' },
  { label: 'Sales', to: '/sales', permission: 'sales.view' },
  { label: 'Reporting', to: '/reporting', permission: 'reports.view' },
]

function isActive(path: string, link: (typeof SectionLinks)[number]): boolean {
  if (link.to === '/') return path === '/'
  return path.startsWith(link.to) || (link.also ?? []).some((prefix) => path.startsWith(prefix))
}

function UserMenu() {
  const { user, logout } = useAuth()
  const { open, setOpen, box } = useDropdown<HTMLDivElement>()
  const [changing, setChanging] = useState(false)
  const fullName = [user?.firstName, user?.lastName].filter(Boolean).join(' ')
  return (
    <div className="user-menu" ref={box}>
      <button
        type="button"
        title={fullName}
        aria-label="User menu"
        onClick={() => {
          setOpen(!open)
        }}
      >
        {(user?.firstName ?? user?.username ?? '?').charAt(0).toUpperCase()}
      </button>
      {open && (
        <div role="menu" className="dropdown">
          <strong>{fullName}</strong>
          <span>{user?.email}</span>
          <span>{user?.department}</span>
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              setOpen(false)
              setChanging(true)
            }}
          >
            Change Password
          </button>
          <button type="button" role="menuitem" onClick={() => void logout()}>
            Sign Out
          </button>
        </div>
      )}
      <ChangePasswordDialog
        open={changing}
        onClose={() => {
          setChanging(false)
        }}
      />
    </div>
  )
}

export function Sidebar() {
  const path = useLocation().pathname
  const { hasAccess } = useAuth()
  const { isDarkMode, toggleDarkMode } = useTheme()
  const branding = BusinessService.getTenantConfig()
  const press = useRepeatedPress(5, 2_500, false, () => {
    if (window.confirm(RestartSetupQuestion)) void BusinessService.forceRestartSetup()
  })
  return (
    <aside className="sidebar">
      <Link
        to="/"
        className="sidebar-logo"
        onClick={(event) => {
          if (press()) event.preventDefault()
        }}
      >
        {branding.logo ? <img src={branding.logo} alt={branding.name} /> : branding.name.charAt(0) || 'Q'}
      </Link>
      <nav aria-label="Sections">
        {SectionLinks.filter((link) => link.permission === null || hasAccess(link.permission)).map((link) => (
          <Link key={link.to} to={link.to} aria-current={isActive(path, link) ? 'page' : undefined}>
            {link.label}
          </Link>
        ))}
      </nav>
      <div className="sidebar-controls">
        <Link to="/notifications" aria-label="Notifications">
          🔔<span className="badge">3</span>
        </Link>
        <Link to="/settings" aria-label="Settings">
          ⚙
        </Link>
        <button type="button" onClick={toggleDarkMode} aria-label={isDarkMode ? 'Switch to light mode' : 'Switch to dark mode'}>
          {isDarkMode ? '☀' : '☾'}
        </button>
        <UserMenu />
      </div>
    </aside>
  )
}
