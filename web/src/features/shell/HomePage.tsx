import { tellUser } from '../../kit/pageDialogs.ts'
import { useQuery } from '@tanstack/react-query'
import { useLocation, useNavigate } from 'react-router-dom'
import { ArrowLeft, ChevronRight, Search } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { AuthService } from '../../platform/auth/authService.ts'
import { isHostUser } from '../../platform/auth/token.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { Highlighted } from './Highlighted.tsx'
import { homeEntries, searchEntries } from './homeEntries.ts'
import { Sections, type Section } from '../../shared/menu/sections.ts'
import { useTypeToSearch } from './useTypeToSearch.ts'
import { MenuQueries } from './menuQueries.ts'

const Nouns: Partial<Record<Section['id'], string>> = { reporting: 'report', operations: 'workflow' }

const EscKey = <kbd>Esc</kbd>

export function HomePage() {
  const { user, hasRole, hasAccess } = useAuth()
  const location = useLocation()
  const navigate = useNavigate()
  const menu = useQuery(MenuQueries.menu(AuthService.getAccessToken()))
  const integration = useQuery(MenuQueries.integrationTests())
  const [query] = useTypeToSearch(location.pathname)
  if (menu.isPending) return <LoadingSpinner message="Loading menu items..." />
  const section = Sections.find((candidate) => `/${candidate.id}` === location.pathname) ?? Sections[0]
  const entries = homeEntries(section.id, {
    menu: menu.data ?? null,
    isHost: isHostUser(user?.username),
    integrationTests: integration.data === true,
    hasRole,
    hasAccess,
  })
  const shown = searchEntries(entries, query)
  const noun = Nouns[section.id] ?? 'tool'
  return (
    <section className="page home-page">
      <header className="page-header page-header--stacked">
        <div>
          <h1>{`Welcome, ${user?.firstName || 'User'}!`}</h1>
          <p className="muted">{`${section.label} workspace · ${String(entries.length)} ${noun}${entries.length === 1 ? '' : 's'} available`}</p>
        </div>
        <nav className="home-tabs" aria-label="Workspaces">
          <Button
            variant="ghost"
            icon={<ArrowLeft aria-hidden="true" size={16} />}
            onClick={() => {
              navigate('/')
            }}
          >
            Dashboard
          </Button>
          {Sections.map((tab) => (
            <Button
              key={tab.id}
              aria-current={tab.id === section.id ? 'page' : undefined}
              className={tab.id === section.id ? 'home-tabs__current' : undefined}
              onClick={() => {
                navigate(`/${tab.id}`)
              }}
            >
              {tab.label}
            </Button>
          ))}
        </nav>
      </header>
      {query === '' ? (
        <p className="search-hint">
          <Search aria-hidden="true" size={14} /> Start typing to search menu items • Press {EscKey} to clear
        </p>
      ) : (
        <div className="search-overlay" role="status">
          <span>{`Searching for: ${query}`}</span>
          <span>{`${String(shown.length)} ${shown.length === 1 ? 'result' : 'results'} found`}</span>
        </div>
      )}
      {shown.length === 0 &&
        (query === '' ? (
          <StateMessage kind="empty" title="You don't have access to any items in this section.">
            <p>Please contact your administrator if you need additional permissions.</p>
          </StateMessage>
        ) : (
          <StateMessage kind="empty" title="No results found">
            <p>{`No menu items match "${query}"`}</p>
            <p>Try a different search term or press {EscKey} to clear the search.</p>
          </StateMessage>
        ))}
      <ul className="menu-entries">
        {shown.map((entry) => (
          <li key={entry.id}>
            <button
              type="button"
              className="menu-entry kit-tile"
              onClick={() => {
                if (entry.url) navigate(entry.url)
                else void tellUser(entry.title, 'This feature is under development.')
              }}
            >
              <span className="menu-entry__text">
                <strong>
                  <Highlighted text={entry.title} query={query} />
                </strong>
                <span className="muted">
                  <Highlighted text={entry.description} query={query} />
                </span>
              </span>
              <ChevronRight aria-hidden="true" size={18} className="menu-entry__chevron" />
            </button>
          </li>
        ))}
      </ul>
    </section>
  )
}
