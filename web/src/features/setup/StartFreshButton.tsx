export function StartFreshButton() {
  return (
    <button
      type="button"
      className="button"
      title="Clear all setup data and start the registration process from the beginning"
      onClick={() => {
        window.location.assign('/?clear=true')
      }}
    >
      🔃 Start Fresh
    </button>
  )
}
