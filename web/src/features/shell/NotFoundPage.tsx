import { useLocation, useNavigate } from 'react-router-dom'

// An address that leads to no screen: said plainly, inside the shell.
export function NotFoundPage() {
  const navigate = useNavigate()
  const { pathname } = useLocation()
  return (
    <section className="not-found-page" role="status">
      <h1>Page not found</h1>
      <p>{`There is no page at ${pathname}. Check the address, or go back to the dashboard.`}</p>
      <button type="button" onClick={() => {
        navigate('/')
      }}>
        Go to Dashboard
      </button>
    </section>
  )
}
