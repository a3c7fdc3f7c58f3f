import { useLocation, useNavigate } from 'react-router-dom'
import { ArrowLeft, Construction, LayoutDashboard } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Sections } from './sections.ts'

const words = (slug: string): string =>
  slug
    .split('-')
    .filter((word) => word !== '')
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(' ')

// Stands for every screen that does not exist yet.
export function PlaceholderPage() {
  const navigate = useNavigate()
  const [sectionId = '', groupSlug = '', ...rest] = useLocation().pathname.split('/').filter((part) => part !== '')
  const keySlug = rest.join('/')
  const sectionLabel = Sections.find((section) => section.id === sectionId)?.label ?? (words(sectionId) || 'Dashboard')
  const group = words(groupSlug)
  const key = words(keySlug)
  const back = `Back to ${sectionLabel}`
  const toSection = (): void => {
    navigate(`/${sectionId}`)
  }
  return (
    <section className="page placeholder-page">
      <nav className="breadcrumbs" aria-label="Breadcrumb">
        {['Dashboard', sectionLabel, group, key].filter((part) => part !== '').join(' › ')}
      </nav>
      <div>
        <Button variant="ghost" icon={<ArrowLeft aria-hidden="true" size={16} />} onClick={toSection}>
          {back}
        </Button>
      </div>
      <header className="page-header">
        <div>
          <h1>{key || group || sectionLabel}</h1>
          <p className="muted">{[sectionLabel, group, key].filter((part) => part !== '').join(' › ')}</p>
        </div>
      </header>
      <Card className="placeholder-body">
        <Construction className="placeholder-body__icon" aria-hidden="true" size={40} />
        <h2>Feature Under Development</h2>
        <p>This feature is currently being developed and will be available soon.</p>
        <dl className="facts">
          <dt>Section:</dt>
          <dd>{sectionLabel}</dd>
          {group !== '' && (
            <>
              <dt>Group:</dt>
              <dd>{group}</dd>
            </>
          )}
          {key !== '' && (
            <>
              <dt>Feature:</dt>
              <dd>{key}</dd>
            </>
          )}
          <dt>Path:</dt>
          <dd>{` /${[sectionId, groupSlug, keySlug].filter((part) => part !== '').join('/')}`}</dd>
        </dl>
        <div className="actions actions--centre">
          <Button icon={<ArrowLeft aria-hidden="true" size={16} />} onClick={toSection}>
            {back}
          </Button>
          <Button
            variant="primary"
            icon={<LayoutDashboard aria-hidden="true" size={16} />}
            onClick={() => {
              navigate('/')
            }}
          >
            Go to Dashboard
          </Button>
        </div>
      </Card>
    </section>
  )
}
