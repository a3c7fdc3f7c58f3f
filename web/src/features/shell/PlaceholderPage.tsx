import { useLocation, useNavigate } from 'react-router-dom'
import { Sections } from './menuTransform.ts'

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
    <section className="placeholder-page">
      <nav className="breadcrumbs">{['Dashboard', sectionLabel, group, key].filter((part) => part !== '').join(' › ')}</nav>
      <button type="button" onClick={toSection}>
        {back}
      </button>
      <header>
        <h1>{key || group || sectionLabel}</h1>
        <p>{[sectionLabel, group, key].filter((part) => part !== '').join(' › ')}</p>
      </header>
      <div className="placeholder-body">
        <span aria-hidden="true">🚧</span>
        <h2>Feature Under Development</h2>
        <p>This feature is currently being developed and will be available soon.</p>
        <dl>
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
        <button type="button" onClick={toSection}>
          {back}
        </button>
        <button type="button" onClick={() => {
            navigate('/')
          }}>
          Go to Dashboard
        </button>
      </div>
    </section>
  )
}
