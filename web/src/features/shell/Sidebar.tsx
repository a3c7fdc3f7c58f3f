import { askConfirm } from '../../kit/pageDialogs.ts'
import { useState } from 'react'
import { Link, useLocation } from 'react-router-dom'
import { Bell, KeyRound, LogOut, Moon, Settings, Sun } from 'lucide-react'
import { Menu, MenuItem, MenuSeparator, MenuText } from '../../kit/Menu.tsx'
import { useRepeatedPress } from '../../kit/useRepeatedPress.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { BusinessService, RestartSetupQuestion } from '../../platform/business/businessService.ts'
import { useTheme } from '../../platform/settings/useTheme.ts'
import { ChangePasswordDialog } from './ChangePasswordDialog.tsx'
import { isActive, SectionLinks } from './sectionLinks.ts'

function UserMenu() {
  const { user, logout } = useAuth()
  const [changing, setChanging] = useState(false)
  const fullName = [user?.firstName, user?.lastName].filter(Boolean).join(' ')
  return (
    <>
      <Menu
        side="right"
        align="end"
        trigger={
          <button type="button" className="avatar-button" title={fullName} aria-label="User menu">
            {(user?.firstName ?? user?.username ?? '?').charAt(0).toUpperCase()}
          </button>
        }
      >
        <MenuText>
          <strong>{fullName}</strong>
          <span>{user?.email}</span>
          <span>{user?.department}</span>
        </MenuText>
        <MenuSeparator />
        <MenuItem
          icon={<KeyRound aria-hidden="true" size={16} />}
          onSelect={() => {
            setChanging(true)
          }}
        >
          Change Password
        </MenuItem>
        <MenuItem icon={<LogOut aria-hidden="true" size={16} />} onSelect={() => void logout()}>
          Sign Out
        </MenuItem>
      </Menu>
      <ChangePasswordDialog
        open={changing}
        onClose={() => {
          setChanging(false)
        }}
      />
    </>
  )
}

export function Sidebar() {
  const path = useLocation().pathname
  const { hasAccess } = useAuth()
  const { isDarkMode, toggleDarkMode } = useTheme()
  const branding = BusinessService.getTenantConfig()
  const press = useRepeatedPress(5, 2_500, false, () => {
    void askConfirm('Restart set-up?', RestartSetupQuestion, 'Restart set-up').then((yes) => {
      if (yes) void BusinessService.forceRestartSetup()
    })
  })
  const themeLabel = isDarkMode ? 'Switch to light mode' : 'Switch to dark mode'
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
        <span className="sidebar-logo__name" aria-hidden="true">
          {branding.name}
        </span>
      </Link>
      <nav aria-label="Sections" className="sidebar-nav">
        {SectionLinks.filter((link) => link.permission === null || hasAccess(link.permission)).map((link) => (
          <Link key={link.to} to={link.to} aria-current={isActive(path, link) ? 'page' : undefined}>
            <link.Icon aria-hidden="true" size={18} />
            <span className="sidebar-nav__label">{link.label}</span>
          </Link>
        ))}
      </nav>
      <div className="sidebar-controls">
        <Link to="/notifications" title="Notifications" className="kit-button kit-button--ghost kit-button--md kit-button--icon sidebar-control sidebar-control--in-bottom-bar">
          <Bell aria-hidden="true" size={18} />
          <span className="kit-visually-hidden">Notifications</span>
          <span className="count-badge" aria-hidden="true">
            3
          </span>
        </Link>
        <Link to="/settings" aria-label="Settings" title="Settings" className="kit-button kit-button--ghost kit-button--md kit-button--icon sidebar-control sidebar-control--in-bottom-bar">
          <Settings aria-hidden="true" size={18} />
        </Link>
        <button type="button" onClick={toggleDarkMode} aria-label={themeLabel} title={themeLabel} className="kit-button kit-button--ghost kit-button--md kit-button--icon sidebar-control">
          {isDarkMode ? <Sun aria-hidden="true" size={18} /> : <Moon aria-hidden="true" size={18} />}
        </button>
        <UserMenu />
      </div>
    </aside>
  )
}
